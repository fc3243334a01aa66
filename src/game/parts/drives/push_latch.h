#pragma once
/// A push that counts once. Whatever is pushed (an engine's button, a piston's head) counts as pushed in
/// nearer than the trigger distance and as let go beyond the reset distance, both in units from where it
/// is pushed toward; the gap between the two keeps something that trembles at the edge from counting twice.

namespace game {

class PushLatch {
public:
    constexpr PushLatch(float triggerDistance, float resetDistance)
        : _triggerDistance(triggerDistance), _resetDistance(resetDistance) {}

    /// Takes the distance now; answers true only when it has just been pushed in.
    bool Update(float distance) {
        if (_pushed) {
            if (distance > _resetDistance) _pushed = false;
            return false;
        }
        if (distance >= _triggerDistance) return false;
        _pushed = true;
        return true;
    }

    bool IsPushed() const { return _pushed; }
    void Release() { _pushed = false; }

private:
    float _triggerDistance, _resetDistance;
    bool _pushed = false;
};

} // namespace game
