// The number badge from its real template: which blob shows, the number, and its scale.
#include "engine/engine.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/part_counter.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Builds the number badge from its template in a running engine, feeds one PartCounter a series of
// counts, and after each reads back the text, both blobs' own active flags and the number's scale.
// The cases share that one badge, so a later case also checks that what an earlier one switched on
// is switched off again. The exclamation mark comes last, followed by a plain count that shows
// what the mark leaves behind.
TEST(PartCounter, ShowsTheRightBlobAndNumberForCountersAndNotifications) {
    testing_support::TempAssets data;
    engine::EngineOptions options = data.ShippedAssetsOptions();
    engine::Engine engine(std::move(options));
    engine::SceneObject* badge = engine::Templates::Instantiate("GUI/PartCounter");
    ASSERT_NE(badge, nullptr);
    auto& counter = *badge->GetComponent<PartCounter>();
    engine::SceneObject& small = *engine::SceneObject::Find("/PartCounter(Clone)/SmallBlob");
    auto& number = *badge->GetComponentInChildren<engine::TextMesh>();
    // Taken before any count is set, so it is the template's own scale; the two-digit cases expect
    // 0.8 of it.
    const engine::Vec3 normal = number.transform().LocalScale();
    // The lambda runs at once and gives null when no direct child has the name, so the assertion
    // below stops the test before big is used.
    auto* big = [&] {
        for (engine::Transform* child : badge->transform().Children())
            if (child->object().Name() == "BigBlob") return &child->object();
        return static_cast<engine::SceneObject*>(nullptr);
    }();
    ASSERT_NE(big, nullptr);

    struct Case {
        bool notification;
        int count;
        const char* text;
        bool small, big, smallScale;
    };
    // A counter shows nothing at 1, whereas a notification shows nothing at 0 but does show 1. At
    // 10 and 12 the big blob takes over and the number shrinks; the 2 after the 10 checks the way
    // back.
    for (const Case& c : {Case{false, 1, "", false, false, false}, Case{false, 9, "9", true, false, false},
                          Case{false, 10, "10", false, true, true}, Case{false, 2, "2", true, false, false},
                          Case{true, 0, "", false, false, false}, Case{true, 1, "1", true, false, false},
                          Case{true, 12, "12", false, true, true}}) {
        if (c.notification)
            counter.SetNotification(c.count);
        else
            counter.SetCounter(c.count);
        SCOPED_TRACE(std::string(c.notification ? "notification " : "counter ") + std::to_string(c.count));
        EXPECT_EQ(number.text, c.text);
        EXPECT_EQ(small.IsActiveSelf(), c.small);
        EXPECT_EQ(big->IsActiveSelf(), c.big);
        EXPECT_EQ(number.transform().LocalScale(), c.smallScale ? normal * 0.8 : normal);
    }

    counter.SetExclamaitionMark();
    EXPECT_EQ(number.text, "*");
    EXPECT_TRUE(small.IsActiveSelf());
    counter.SetCounter(5);
    EXPECT_EQ(number.text, "5");
    EXPECT_EQ(number.characterSize, 40) << "the mark's size stays";
    EXPECT_EQ(number.transform().LocalPosition(), engine::Vec3(0, -9, -1));
}

} // namespace
} // namespace game
