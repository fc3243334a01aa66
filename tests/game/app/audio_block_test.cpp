// The hidden sparkle of the credits: only a list that names the game gets it, and only a click on its
// first row rings it.
#include "engine/physics/box_collider.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/audio_block.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/screens_fixture.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Checks which text meshes receive a clickable box and what a click on that box does. Each test
// builds a mesh with Names, hands it to AudioBlock::AddAudioBlock, then inspects the mesh's
// children or clicks at the child's screen position. Sounds come back through the static signal
// SoundManager::soundPlayed, which SetUp links to played and TearDown clears.
class AudioBlockTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        AddMainCamera();
        Game().RunFrame();
        SoundManager::soundPlayed.Subscribe([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        // The subscriber holds a pointer to this fixture, so it has to go before the fixture does;
        // a later sound would otherwise write into a destroyed vector.
        SoundManager::soundPlayed.Clear();
        testing_support::ForgetGame();
        ScreensTest::TearDown();
    }
    engine::TextMesh& Names(const std::string& text) {
        SceneObject& object = SceneObject::Create("Names");
        object.transform().SetPosition({-100, 50, 0});
        auto& mesh = object.AddComponent<engine::TextMesh>();
        mesh.text = text;
        return mesh;
    }
    std::vector<std::string> played;
};

TEST_F(AudioBlockTest, OnlyTheListThatNamesTheGameHidesABox) {
    engine::TextMesh& others = Names("Comfortaa\nNoto Sans CJK");
    AudioBlock::AddAudioBlock(&others);
    // A null mesh has to be tolerated; getting past this call is the whole check.
    AudioBlock::AddAudioBlock(nullptr);
    EXPECT_EQ(others.transform().ChildCount(), 0u);

    engine::TextMesh& ours = Names("The Cogwrights team");
    AudioBlock::AddAudioBlock(&ours);
    // An ASSERT, because Child(0) below needs a child to exist.
    ASSERT_EQ(ours.transform().ChildCount(), 1u);
    const SceneObject& box = ours.transform().Child(0).object();
    EXPECT_EQ(box.transform().LocalPosition(), AudioBlock::LOCAL_POSITION);
    ASSERT_NE(box.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(box.GetComponent<engine::BoxCollider>()->size, AudioBlock::SIZE);
    EXPECT_NE(box.GetComponent<AudioBlock>(), nullptr);
}

TEST_F(AudioBlockTest, AClickOnTheFirstRowSparklesAndAClickBesideItDoesNot) {
    engine::TextMesh& ours = Names("The Cogwrights team");
    AudioBlock::AddAudioBlock(&ours);
    Game().RunFrame();
    const Vec2 box = OnScreen(ours.transform().Child(0).object());

    Click(box + Vec2(150, 0)); // beside the box
    EXPECT_TRUE(played.empty());
    Click(box);
    // played is not emptied between the clicks, so the equality demands exactly one sound from
    // both of them together.
    EXPECT_EQ(played, std::vector<std::string>{SFX::sparkle_tingeling});
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

} // namespace
