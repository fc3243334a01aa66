#pragma once
/// A developer's test of keeping dictionaries in the preferences: touching one of its targets stores a
/// small sample dictionary under a key of its own.
///
/// | target                  | dictionary         | key                      |
/// |-------------------------|--------------------|--------------------------|
/// | `testSystemStringX2Dic` | text to text, two entries | "SystemStringDictionary" |

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class TestDictionarySerialize : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// Touch ray length from the main camera, in world units.
    static constexpr double TOUCH_RAY_DEPTH = 1000;

    engine::Ref<engine::SceneObject> testSystemStringX2Dic;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
