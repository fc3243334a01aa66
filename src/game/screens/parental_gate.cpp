/*
 * Runs an attempt to pass the gate as one routine that polls flags once a frame. The swipe and the
 * message box never act on the routine directly: they set `entryAttemptSucceeded`,
 * `entryAttemptFailed` or `userClosedWindow`, and the routine reacts. It leaves its loop on a pass
 * or a close, while a failure only leads to another direction. The flags are cleared at its end,
 * before the next attempt can start.
 */
#include "game/screens/parental_gate.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/parental_gate_message_box.h"
#include "game/screens/parental_gate_unlock_action.h"

namespace game {

REGISTER_COMPONENT(ParentalGate);

namespace {
bool IsSteamEdition() { return BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM; }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
} // namespace

ParentalGateMessageBox* ParentalGate::MessageBox() const { return msgBox.Get(); }

bool ParentalGate::IsLocked() const { return isLocked && !IsSteamEdition(); }

void ParentalGate::TryEnter() {
    if (!entryRoutineInProgress && (isLocked || IsSteamEdition())) {
        // Set before the routine starts and cleared in its last step, so further taps cannot start
        // a second attempt beside it.
        entryRoutineInProgress = true;
        StartRoutine("TryEnterRoutine", TryEnterRoutine());
        return;
    }
    engine::Log::Debug("Didn't start TryEnterRoutine. isLocked: {}, entryRoutineInProgress: {}", TrueFalse(isLocked),
                       TrueFalse(entryRoutineInProgress));
}

void ParentalGate::LockAfterSeconds(double seconds) {
    if (!isLocked) StartRoutine("LockAfterSeconds", LockAfterSecondsRoutine(seconds));
}

// Counts frame times, so the lock falls on the first frame at or past `seconds`. A lock set by
// someone else ends the wait early.
engine::Routine ParentalGate::LockAfterSecondsRoutine(double seconds) {
    double waited = 0;
    while (!isLocked && waited < seconds) {
        co_await engine::NextFrame();
        waited += engine::Time::Delta();
    }
    isLocked = true;
}

void ParentalGate::OnEntryAttemptSucceeded() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::scales_eject);
    // The gate counts as open from here, while `onGateUnlocked` follows only after the box has had
    // time to close.
    isLocked = false;
    entryAttemptSucceeded = true;
}

// Uses the swipe component already on this object or adds one; it must sit here because the swipe
// looks for its gate on its own object. Draws 1, 2 and 3 mean down, left and right, and the
// remaining number means up.
ParentalGateUnlockAction& ParentalGate::GenerateRandomUnlockAction() {
    if (!randomPool || randomPool->IsEmpty()) randomPool.emplace(4, 1);
    const int drawn = randomPool->GetRandomNumber();
    ParentalGateUnlockAction* action = object().GetComponent<ParentalGateUnlockAction>();
    if (!action) action = &object().AddComponent<ParentalGateUnlockAction>();
    switch (drawn) {
    case 1:
        action->actionType = UnlockActionType::DownSwipe;
        break;
    case 2:
        action->actionType = UnlockActionType::LeftSwipe;
        break;
    case 3:
        action->actionType = UnlockActionType::RightSwipe;
        break;
    default:
        action->actionType = UnlockActionType::UpSwipe;
        break;
    }
    return *action;
}

engine::Routine ParentalGate::TryEnterRoutine() {
    userClosedWindow = false;
    engine::Ref<ParentalGateUnlockAction> action = &GenerateRandomUnlockAction();
    action->startDetection = false;
    if (!msgBox)
        msgBox = ParentalGateMessageBox::Create(Localizations::GetParentalGateTitle(), action->GetInstruction(), *this);
    else
        msgBox->ShowNewInstruction(action->GetInstruction());

    // Swipes stay unjudged while the box grows, but a close in that time ends the wait at the next
    // frame.
    for (double waited = 0; waited < BOX_TIME && !userClosedWindow; waited += engine::Time::Delta())
        co_await engine::NextFrame();
    if (action) action->startDetection = true;

    while (!userClosedWindow) {
        if (entryAttemptSucceeded) {
            if (action) action->startDetection = false;
            if (msgBox) msgBox->CloseWindow();
            co_await engine::Seconds(BOX_TIME);
            onGateUnlocked.Raise();
            break;
        }
        if (entryAttemptFailed) {
            if (action) action->startDetection = false;
            if (msgBox) msgBox->ShakeWindow(SHAKE_TIME);
            co_await engine::Seconds(SHAKE_TIME);
            // The attempt can be ended from outside during the shake; then no new direction is
            // asked.
            if (userClosedWindow) break;
            // The old fingers and locks must be forgotten before detection resumes, or the last
            // failure would carry over into the new challenge.
            if (action) action->Reset();
            action = &GenerateRandomUnlockAction();
            entryAttemptFailed = false;
            if (msgBox) msgBox->ShowNewInstruction(action->GetInstruction());
            action->startDetection = true;
        }
        co_await engine::NextFrame();
    }

    onEntryAttemptCompleted.Raise(entryAttemptSucceeded);
    if (action) engine::SceneObject::Destroy(action.Get());
    // After a pass the box is already closing, and this second call does nothing.
    if (msgBox) msgBox->CloseWindow();
    msgBox = nullptr;
    // The gate stays busy while the box shrinks. After a pass that makes about 1 s in all: 0.5 s
    // before the events and 0.5 s here.
    co_await engine::Seconds(BOX_TIME);
    entryAttemptFailed = entryAttemptSucceeded = entryRoutineInProgress = false;
}

void ParentalGate::OnDestroy() {
    onGateUnlocked.Clear();
    onEntryAttemptCompleted.Clear();
}

} // namespace game
