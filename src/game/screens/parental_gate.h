#pragma once
/// The gate between a child and every link out of the game. Asked to open, it shows a box that asks a
/// grown-up to swipe in one of four directions (with two fingers on a touch screen, or to drag with the
/// mouse); a wrong swipe shakes the box and asks another direction, and the box can be closed instead.
/// Once passed, the gate stays open until someone locks it again: the side menu at each opening.
///
///     if (gate->IsLocked()) {
///         gate->onGateUnlocked.Subscribe(this, &MakerPage::OpenHomePage);
///         gate->TryEnter();
///     } else OpenHomePage();
///
/// In the Steam edition the gate never counts as locked.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/app/random_pool.h"

#include <optional>

namespace game {

class ParentalGateMessageBox;
class ParentalGateUnlockAction;

class ParentalGate : public engine::Component {
public:
    /// How long the box takes to open and to close, and so how long an attempt lingers after its end, s.
    static constexpr double BOX_TIME = 0.5;
    /// How long a wrong swipe shakes the box before the next direction is asked, s.
    static constexpr double SHAKE_TIME = 0.75;

    /// Raised once a challenge was passed, when the box has closed.
    engine::Event<> onGateUnlocked;
    /// Raised at the end of every attempt, after `onGateUnlocked`: true when it was passed.
    engine::Event<bool> onEntryAttemptCompleted;

    /// Starts an attempt when the gate is locked and none runs (in the Steam edition whenever none
    /// runs); otherwise only says so in the log.
    void TryEnter();
    bool IsLocked() const;
    void Lock() { isLocked = true; }
    void Unlock() { isLocked = false; }
    /// Locks the gate again once it has stayed open for `seconds`.
    void LockAfterSeconds(double seconds);
    /// The player closed the box, or its screen went away: the running attempt ends unpassed.
    void OnManualClose() { userClosedWindow = true; }
    /// Reported by the swipe when a challenge was passed.
    void OnEntryAttemptSucceeded();
    /// Reported by the swipe when a challenge can no longer be passed.
    void OnEntryAttemptFailed() { entryAttemptFailed = true; }

    bool EntryRoutineInProgress() const { return entryRoutineInProgress; }
    /// The box of the running attempt, or null.
    ParentalGateMessageBox* MessageBox() const;

protected:
    void OnDestroy() override;

private:
    engine::Routine TryEnterRoutine();
    engine::Routine LockAfterSecondsRoutine(double seconds);
    /// Draws the next of the four directions, each once a cycle, and sets the swipe to ask it.
    ParentalGateUnlockAction& GenerateRandomUnlockAction();

    bool isLocked = true;
    bool entryRoutineInProgress = false;
    bool entryAttemptFailed = false;
    bool entryAttemptSucceeded = false;
    bool userClosedWindow = false;
    std::optional<RandomPool> randomPool;
    engine::Ref<ParentalGateMessageBox> msgBox;
};

} // namespace game
