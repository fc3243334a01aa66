#include "game/screens/text_drop_shadow.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/screens/menu_strip.h"

namespace game {

namespace {
// A window built with no strip around it (as in tests) shades its texts as the strip's template does.
constexpr engine::Color STRIPLESS_SHADOW{0.16f, 0.09f, 0.05f, 0.7f};
} // namespace

engine::Color TextDropShadow::WindowColor() {
    return MenuStrip::instance ? MenuStrip::instance->textDropShadowColor : STRIPLESS_SHADOW;
}

engine::TextMesh* TextDropShadow::Add(engine::SceneObject& text, const engine::Color& color) {
    if (!text.GetComponent<engine::TextMesh>()) return nullptr;
    engine::SceneObject& copy = engine::SceneObject::Clone(text);
    auto* mesh = copy.GetComponent<engine::TextMesh>();
    mesh->color = color;
    copy.transform().SetParent(&text.transform());
    copy.transform().SetLocalPosition(OFFSET);
    copy.transform().SetLocalScale(engine::Vec3(1));
    return mesh;
}

} // namespace game
