// Dictionaries as lists of pairs, and the developer's test that keeps one in the preferences.
#include "game/app/extensions.h"
#include "game/app/preferences_helper.h"
#include "game/app/serializeable_key_value_pair.h"
#include "game/app/test_dictionary_serialize.h"

#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/app/touch_listener.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Pair = SerializeableKeyValuePair<std::string, int>;

// Converts a map to a list of pairs and back, then checks that a press on a chosen object stores a
// sample map in the preferences. The first test needs no engine and passes its containers by
// pointer, with null read as empty. The second sets up scripted input, a touch listener, a camera
// and a target with a collider, so that a press goes the whole way from screen coordinates to the
// tester. PreferencesHelper then reads the stored map back.
TEST(SerializeableKeyValuePair, TurnsDictionariesIntoListsAndBack) {
    const std::map<std::string, int> scores{{"Anna", 3}, {"Bo", 1}};
    const auto pairs = Extensions::GetAsSerializableKeyValuePairList(&scores);
    ASSERT_EQ(pairs.size(), 2u);
    // The map is sorted by key, so the list starts with Anna.
    EXPECT_EQ(pairs[0].key(), "Anna");
    EXPECT_EQ(pairs[1].value(), 1);
    EXPECT_EQ(Pair::GetListAsDictionary(&pairs), scores);

    EXPECT_TRUE((Extensions::GetAsSerializableKeyValuePairList<std::string, int>(nullptr).empty()));
    EXPECT_TRUE(Pair::GetListAsDictionary(nullptr).empty());
    std::map<std::string, int> more{{"Cy", 2}};
    // A null source adds nothing and leaves the entry already there alone.
    Extensions::Populate<std::string, int>(more, nullptr);
    EXPECT_EQ(more.size(), 1u);
    Extensions::Populate(more, &pairs);
    EXPECT_EQ(more.size(), 3u);

    // A key twice is the dictionary's own error, as adding it would be.
    EXPECT_THROW(Extensions::Populate(more, &pairs), std::invalid_argument);
    // A list can hold the same key twice where a map cannot, so the way back has to refuse it
    // instead of picking one value.
    const std::vector<Pair> twice{{"Anna", 1}, {"Anna", 2}};
    EXPECT_THROW(Pair::GetListAsDictionary(&twice), std::invalid_argument);
}

TEST(TestDictionarySerialize, ATouchOnItsTargetStoresTheSample) {
    testing_support::TempAssets temp;
    auto options = temp.Options();
    auto input = std::make_unique<engine::ScriptedInputSource>();
    // Kept before the engine takes over the input, so the test can go on sending presses.
    engine::ScriptedInputSource* script = input.get();
    options.input = std::move(input);
    engine::Engine engine(std::move(options));
    engine::SceneObject::Create("Listener").AddComponent<TouchListener>();

    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -200});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.projection = engine::ProjectionKind::Orthographic;
    camera.orthographicSize = 384;
    camera.nearClip = 0.05;

    engine::SceneObject& target = engine::SceneObject::Create("Target");
    target.AddComponent<engine::BoxCollider>().size = {100, 100, 1};
    auto& tester = engine::SceneObject::Create("Tester").AddComponent<TestDictionarySerialize>();
    tester.testSystemStringX2Dic = &target;
    engine.RunFrame();

    script->PointerDown(100, 100); // beside the target
    engine.RunFrame();
    script->PointerUp(100, 100);
    engine.RunFrame();
    // Neither the press nor the release beside the target may store anything.
    EXPECT_FALSE(engine.preferences().HasKey("SystemStringDictionary"));

    script->PointerDown(640, 360);
    engine.RunFrame();
    // Read after the press alone: the map is stored on touching down, without waiting for a
    // release.
    const auto stored = PreferencesHelper::LoadObject<std::map<std::string, std::string>>("SystemStringDictionary");
    // An ASSERT, because the result is dereferenced next.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 2u);
}

} // namespace
} // namespace game
