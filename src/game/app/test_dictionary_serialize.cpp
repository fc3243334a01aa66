/*
 * Casts a ray through each new touch and, when it hits the chosen object, saves a fixed two-entry
 * map through the preferences helper.
 */
#include "game/app/test_dictionary_serialize.h"

#include "engine/scene/scene_object.h"
#include "game/app/preferences_helper.h"

#include <map>
#include <string>

namespace game {

REGISTER_COMPONENT(TestDictionarySerialize);

void TestDictionarySerialize::Describe(engine::Fields& fields) {
    fields("testSystemStringX2Dic", testSystemStringX2Dic);
}

void TestDictionarySerialize::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    engine::SceneObject* hit = Raycast(touch, TOUCH_RAY_DEPTH);
    if (!hit) return;
    // The hit is not null here, so a target that was never set cannot match.
    if (hit == testSystemStringX2Dic.Get()) {
        const std::map<std::string, std::string> sample{{"First", "Cog"}, {"Second", "Wheel"}};
        PreferencesHelper::SaveObject(sample, "SystemStringDictionary");
    }
}

} // namespace game
