// A level scene whose author laid a rope by hand: a sand bag hung from an anchor under the tray's
// "ManualRopes". The rope is tied as the scene starts, holds the bag through a run, is whole again after
// the stop, cannot be picked up by the player and is no part of the invention the player saves.
#include "engine/engine.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/grab_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/manual_rope.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

using engine::Vec3;

// Laid out as a story level is, but in one tree, so that the rope can name the points it ties.
constexpr const char* SCENE = R"(objects:
  - name: Workshop
    children:
      - template: Editor/LevelCamera
        children:
          - template: GUI/InventionMenu
            children:
              - name: ManualRopes
                children:
                  - template: Parts/Rope
                    name: BagRope
                    components:
                      - ManualRope:
                          NoteToSelf: "holds the bag over the gap until something cuts it"
                          attachPoints: [InventionParts/Anchor/AttachPoint, InventionParts/Bag/BagPivot/AttachPoint]
      - name: InventionParts
        children:
          - template: Parts/RopeAnchor
            name: Anchor
            position: [0, 4, 0]
            components:
              - InventionPart: {type: 1}
          - template: Parts/Bag
            name: Bag
            position: [2, 2.6, 0]
            components:
              - InventionPart: {type: 1}
  - template: EnvironmentParts/BgHills
    name: BgHills
  - name: InventionController
    components:
      - InventionController: {}
)";

class HandLaidRopeScene : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path baked = COGWRIGHTS_ASSET_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
            if (!entry.is_regular_file()) continue;
            const std::filesystem::path link = temp.Root() / std::filesystem::relative(entry.path(), baked);
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(entry.path(), link);
        }
        temp.Write("Scenes/HandLaidRope.yaml", SCENE);
        engine = std::make_unique<engine::Engine>(temp.Options());
        engine->world().Scenes().Load("HandLaidRope");
        engine->RunFrames(3);
        manager = InventionController::ropeManager.Get();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->Ropes().size(), 1u);
        rope = manager->Ropes().front().Get();
        bag = &engine::SceneObject::Find("Bag")->transform();
    }
    void TearDown() override {
        engine.reset();
        InventionController::isInventionRunning = false;
        SceneTransitionManager::Forget();
        GrabManager::Reset();
    }
    double Length() const {
        return glm::length(rope->startAttachPoint->transform().Position() -
                           rope->endAttachPoint->transform().Position());
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    RopeManager* manager = nullptr;
    Rope* rope = nullptr;
    engine::Transform* bag = nullptr;
};

TEST_F(HandLaidRopeScene, TheLaidRopeHoldsTheBagThroughARunAndStaysTheLevels) {
    EXPECT_TRUE(rope->isRopeComplete);
    EXPECT_EQ(rope->object().Name(), "BagRope");
    EXPECT_TRUE(rope->startAttachPoint->isUsed);
    EXPECT_TRUE(rope->endAttachPoint->knotGraphics.front()->IsActiveSelf());
    EXPECT_EQ(rope->MyInventionPart()->type, InventionPartType::levelObject);
    const double length = Length();
    const Vec3 placed = bag->Position();

    InventionController::StartInvention();
    ASSERT_NE(rope->ropeSpring.Get(), nullptr);
    double lowest = 1e9, longest = 0;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine->RunFrame();
        lowest = std::min(lowest, bag->Position().y);
        longest = std::max(longest, Length());
    }
    EXPECT_LT(longest, length + 0.15) << "the bag swings on the rope";
    EXPECT_GT(lowest, 4 - length - 1);
    InventionController::StopInvention();
    engine->RunFrame();
    EXPECT_EQ(bag->Position(), placed);
    EXPECT_TRUE(rope->isRopeEnabled);
    EXPECT_EQ(rope->ropeSpring.Get(), nullptr);

    // A save of what is on the bench holds the bag and the anchor, not the level's rope.
    const std::string saved = StorageControl::GetItemsSaveStringWithoutSaving({});
    EXPECT_EQ(saved.find("[RO]"), std::string::npos) << saved;
}

} // namespace
} // namespace game
