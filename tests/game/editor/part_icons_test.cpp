// Every tray icon follows the one pattern that later parts copy: the part's own drawing, fitted into a
// frame one icon unit high, with a place for the badge. Checked on the real baked templates, so a new
// icon that breaks the pattern fails here.
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    for (const std::string& name : engine::Resources::List("PartIcons/", engine::ResourceKind::Data))
        if (name.find('/', 10) == std::string::npos && name[10] != '_') names.push_back(name.substr(10));
    return names;
}

TEST(PartIcons, EachIconIsItsPartsDrawingFittedIntoItsFrame) {
    testing_support::TempAssets temp;
    engine::EngineOptions options = temp.ShippedAssetsOptions();
    engine::Engine engine(std::move(options));

    const std::vector<std::string> names = IconNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::SceneObject* icon = engine::Templates::Instantiate("PartIcons/" + name);
        ASSERT_NE(icon, nullptr);
        // A part the player drags in, or a background the tray applies.
        EXPECT_TRUE(engine::Templates::Exists("Parts/" + name) || name.starts_with("Bg"));

        const auto* frame = icon->GetComponent<engine::BoxCollider>();
        ASSERT_NE(frame, nullptr) << "the frame is the icon's hit area";
        EXPECT_DOUBLE_EQ(frame->size.y, 1) << "icons are one unit high";
        ASSERT_NE(icon->transform().Find("CounterPos"), nullptr);

        engine::Transform* art = icon->transform().Find("Art");
        ASSERT_NE(art, nullptr);
        const auto renderers = art->object().GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty()) << "the drawing is nested under Art";
        engine::Bounds drawn;
        for (const engine::Renderer* r : renderers) {
            const engine::Bounds b = r->WorldBounds();
            drawn.min = glm::min(drawn.min, b.min);
            drawn.max = glm::max(drawn.max, b.max);
        }
        const engine::Vec3 half = frame->size * 0.5;
        EXPECT_GE(drawn.min.x, -half.x);
        EXPECT_LE(drawn.max.x, half.x);
        EXPECT_GE(drawn.min.y, -half.y);
        EXPECT_LE(drawn.max.y, half.y);
        // It fills the frame: a drawing lost in its frame is unreadable at tray size.
        EXPECT_GT(std::max((drawn.max.x - drawn.min.x) / frame->size.x, drawn.max.y - drawn.min.y), 0.7);
        engine::SceneObject::DestroyImmediate(icon);
    }
}

} // namespace
} // namespace game
