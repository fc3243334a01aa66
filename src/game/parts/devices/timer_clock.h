#pragma once
/// A wind-up alarm clock. The player sets its alarm hand in steps of 45 degrees with the plus and minus
/// buttons beside it; the setting is saved with the invention. In a run the hand turns toward twelve at
/// 30 degrees a second, ticking; at twelve the bells ring, and a moment later the clock wakes every hero
/// standing near it, four times, a second apart. From the tray the hand stands at 315 degrees and the clock
/// strikes after 1.43 s; each plus step gives it 1.5 s more, up to almost a whole turn.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class TimerClock : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The setting that means "not set": the hand stands at DEFAULT_ANGLE. It is saved as it is.
    static constexpr float NOT_SET = -1;
    /// The hand's angle from the tray, degrees: 43 degrees short of twelve.
    static constexpr float DEFAULT_ANGLE = 315;
    /// One plus or minus step, degrees.
    static constexpr float STEP = 45;
    /// The latest alarm (a plus step that would reach 45 or less lands here) and the earliest (a minus step
    /// past the default), degrees.
    static constexpr float LONGEST_SETTING = 3, SHORTEST_SETTING = 357;
    /// The hand strikes within this many degrees of twelve.
    static constexpr double TWELVE_WINDOW = 2;
    /// The bells ring this long after the strike, and for this long, s.
    static constexpr double ALARM_DELAY = 0.5, ALARM_LENGTH = 4;
    /// The first wake-up of the heroes after the strike, the time between two and how many, s.
    static constexpr double FIRST_WAKE = 1.5, WAKE_INTERVAL = 1;
    static constexpr int WAKE_COUNT = 4;
    /// How far the clock's ringing reaches, units: heroes touching this circle wake.
    static constexpr double WAKE_RADIUS = 2.337;

    /// The player's setting, the alarm angle in degrees, or NOT_SET. Saved with the invention.
    float clockSpeedManualset = NOT_SET;
    /// Rate factors: the hand turns meterVolumes × 2.5 × handSpeed degrees a second.
    float meterVolumes = 0.6f;
    float handSpeed = 20;

    /// The alarm angle, degrees.
    float GetLongHandVectorZ() const { return float(longHandVector.z); }
    /// A saved setting: NOT_SET stands the hand at the default and keeps it unset.
    void SetLongHandVectorZ(float z);
    /// A plus step: more time before the alarm.
    void Increase(bool playsound);
    /// A minus step: less time before the alarm.
    void Decrease(bool playsound);
    void StopInflateAndDeflate() {}
    bool IsInflatingOrDeflating() const { return _isSizing; }
    void SetShowInflatorGUI(bool show);
    /// The clock has struck twelve in this run.
    bool HasStruck() const { return tolv; }
    float SoundPitch() const { return mySoundPitch; }
    /// Degrees the hand turns in one second of a run.
    double HandDegreesPerSecond() const { return double(meterVolumes) * 2.5 * double(handSpeed); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitInflatorGUI();
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnActiveStatusEvent(bool isActivated, InventionPart* iPart);
    void StoreSetting(float angle);
    void StrikeTwelve();
    void StopSounds();
    void ActivateHeroPowersInArea();
    engine::Routine TurnAlarmSoundOnThenOff();
    engine::Routine WaitSeconds();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> _balloonInflator;
    engine::Ref<engine::SceneObject> timePointer;
    engine::Ref<InventionPart> _inventionPart;
    engine::Vec3 longHandVector{0};
    float mySoundPitch = 1;
    bool _isSizing = false;
    bool tolv = false;
};

} // namespace game
