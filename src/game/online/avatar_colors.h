#pragma once
/// The palette that gives every online user an avatar colour from their id, set on an object of each
/// scene that shows users.
///
///     if (AvatarColors::instance) hat.color = AvatarColors::instance->GetAvatarColorThroughModulus(friendId);

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace game {

class AvatarColors : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("avatarColors", avatarColors); }

    /// The colour of the palette at the id's place, counted round: id modulo the palette's length. White
    /// for an empty palette or a negative id.
    engine::Color GetAvatarColorThroughModulus(int databaseId) const;

    std::vector<engine::Color> avatarColors;
    static inline AvatarColors* instance = nullptr;

private:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace game
