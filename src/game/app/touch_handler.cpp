#include "game/app/touch_handler.h"

#include "game/app/touch_manager.h"

namespace game {

void TouchHandler::Start() { EnableListener(); }

void TouchHandler::OnDestroy() { DisableListener(); }

void TouchHandler::EnableListener() {
    if (isListeningToTouchEvent) return;
    isListeningToTouchEvent = true;
    _subscription = TouchManager::Instance().GeneralTouchEvent.Subscribe(this, &TouchHandler::OnTouchEvent);
}

void TouchHandler::DisableListener() {
    if (!isListeningToTouchEvent) return;
    isListeningToTouchEvent = false;
    TouchManager::Instance().GeneralTouchEvent.Unsubscribe(_subscription);
    _subscription = 0;
}

void TouchHandler::OnTouchEvent(const std::vector<GenericTouch>& touches) {
    for (const GenericTouch& touch : touches) {
        const GenericTouch copy = touch; // a hook may keep or change its own copy
        switch (touch.phase) {
        case GenericTouchPhase::Began:
            OnBeganTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Moved:
            OnMovedTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Stationary:
            OnStationaryTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Ended:
            OnEndedTouch(copy, copy.fingerId);
            break;
        case GenericTouchPhase::Canceled:
            OnCanceledTouch(copy, copy.fingerId);
            break;
        }
    }
}

} // namespace game
