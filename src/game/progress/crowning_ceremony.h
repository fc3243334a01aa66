#pragma once
/// The one-time crowning on the chapter screen: once chapters 1 to 6 are complete and the player has
/// never been crowned, the player's avatar grows big in the middle of the dimmed screen under the crown
/// headline, its helmet flies off and a crown lands with a burst of stars; a tap ends it. The stored crown
/// index goes from 0 to 1 at once, so the ceremony never comes back, not even after a progress reset.
///
/// The chapter screen carries one; nothing else makes it.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class CrowningCeremony : public engine::Component {
public:
    static constexpr std::string_view AVATAR_TEMPLATE = "GUI/Avatars/AvatarBig";
    static constexpr std::string_view HATS_FOLDER = "GUI/Avatars/Hats/";

    /// The ceremony under way: from its first step until the avatar has gone again. False when the scene
    /// has no ceremony.
    static bool IsInProgress();
    /// The hat of a small avatar: "AvatarCrown" for crown index 1, "AvatarHelmet" for any other.
    static std::string GetAvatarCrownTemplateName(int crownIndex);
    /// The hat of the big avatar once crowned: "AvatarCrownBig", whatever the index.
    static std::string GetBigAvatarCrownTemplateName(int crownIndex);

    /// Makes the big avatar in the player's colour, wearing its hat.
    void LoadUserAvatar();
    /// Records where the avatar's hat sits; above crown index 1 the hat becomes the big crown.
    void SetCurrentHat();

    int crownIndex = 1;
    engine::Ref<engine::SceneObject> avatar;
    engine::Ref<engine::SceneObject> currentHat;
    engine::Vec3 hatPos{0, 0, 0};
    engine::Vec3 hatScale{1, 1, 1};
    bool crowningInProgress = false;
    /// The ceremony of the loaded scene.
    static inline engine::Ref<CrowningCeremony> instance;

    /// Where the avatar stands: the middle of the screen in front of the chapter boxes.
    static constexpr engine::Vec3 AVATAR_POSITION{0, -10, -100};
    /// The avatar's size once grown, and the times of its growing and of its going, s.
    static constexpr engine::Vec3 AVATAR_BIG_SCALE{2, 2, 1};
    static constexpr double GROW_TIME = 0.75;
    static constexpr double SHRINK_TIME = 0.5;
    /// The dim behind the avatar: its strength and how long it takes to come and to go, s.
    static constexpr float DIM_ALPHA = 0.65f;
    static constexpr float DIM_TIME = 0.5f;
    /// The star bursts rise this far over the avatar's place.
    static constexpr engine::Vec3 BURST_OFFSET{0, 50, 0};
    /// The crown's bounce as it lands, and how long it lasts, s.
    static constexpr engine::Vec3 CROWN_PUNCH{0.15, 0.75, 0};
    static constexpr double CROWN_PUNCH_TIME = 0.75;
    // Pauses of the show, in seconds.
    static constexpr double AFTER_HEADLINE = 1;
    static constexpr double AFTER_GROWING = 1.5;
    static constexpr double AFTER_CROWN = 0.337;
    static constexpr double AFTER_SPARKLE = 2.5;
    static constexpr double AFTER_LEAVING = 0.6;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine CrowningRoutine();
    /// Puts a new big crown on the avatar where its hat was.
    engine::SceneObject* PutOnCrown();
};

} // namespace game
