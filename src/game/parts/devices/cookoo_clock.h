#pragma once
/// A cuckoo clock. While the invention runs its hands turn; each time the long hand passes twelve the door
/// opens and the bird, on a stick with a body of its own, is shot out sideways hard enough to knock a ball
/// off a plank. About once a second a pull draws it back until it slips into its nest (`CookooBlock`). The
/// first pass of twelve in a run is only the clock settling and is ignored. Its speed, `meterVolumes`, is
/// set in the editor in steps of 0.2 and saved with the invention.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class CookooClock : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The speed setting's step and its bounds.
    static constexpr float METER_STEP = 0.2f;
    /// How far out of the door the bird leans, local x.
    static constexpr float BIRD_OFFSET = 0.2309945f;
    /// The winding sound's pitch when the setting moved, and when it was already at its end.
    static constexpr float PITCH_MOVED = 1.1f, PITCH_AT_END = 0.9f;

    /// A speed preset in meter steps, -1 for none.
    int clockSpeedManualset = -1;
    /// The speed setting, 0.2 to 1.0; saved with the invention.
    float meterVolumes = 0.6f;
    /// N: the shot out and each pull back.
    float force = 5333;
    bool waitForFirstTwelveCount = true;
    /// Degrees per second per unit of speed (speed = meterVolumes × 10).
    float handSpeed = 20;
    float outsideNestTimer = 1;
    /// s between two pulls back.
    float outsideNestTimerLegacy = 1;

    void Increase(bool playsound);
    void Decrease(bool playsound);
    void SetShowInflatorGUI(bool show);
    void StopInflateAndDeflate() {}
    bool IsInflatingOrDeflating() const { return _isSizing; }

    /// The bird comes out (the first call of a run only clears `waitForFirstTwelveCount`).
    void PlayAnimation();
    /// The bird is home: door shut, stick still and back in place.
    void ResetAnimation();
    void ReturnedToTheNest() { ResetAnimation(); }

    void SetLongHandVectorZ(float z);
    float GetLongHandVectorZ() const { return float(longHandVector.z); }
    float SignedSlerp() const;
    bool BirdIsOutsideNest() const { return isOutsideNest; }
    float SoundPitch() const { return mySoundPitch; }

    /// The last node, in hierarchy order from the clock down, whose name contains `part`.
    engine::Transform* GetCurrentTransfrom(std::string_view part) const;
    void SetCookoClockOnBlocks();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitInflatorGUI();
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnActiveStatus(bool active, InventionPart* part);
    void RestHands();
    bool IsFlipped() const;

    engine::Ref<engine::SceneObject> birdStick, bird, door, longHand, shortHand, klock;
    engine::Ref<engine::Rigidbody> birdStickRigidbody;
    engine::Vec3 birdStickStartPos{0};
    /// The bird's own pose on its stick as the template has it; PlayAnimation turns it to a side.
    engine::Vec3 birdStartPos{0}, birdStartScale{1};
    engine::Ref<engine::SpriteRenderer> doorOpenRenderer;
    engine::Ref<engine::SceneObject> _balloonInflator;
    bool _isSizing = false;
    engine::Vec3 longHandVector{0}, shortHandVector{0}, klockVector{0};
    bool isOutsideNest = false;
    float mySoundPitch = 1;
    engine::Ref<InventionPart> _myInventionPart;
};

} // namespace game
