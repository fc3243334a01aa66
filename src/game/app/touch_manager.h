#pragma once
/// The one place that every frame's touches are broadcast from. The touch listener raises at most one
/// phase event a frame and then the general event; touch handlers listen to the general event.
///
///     TouchManager::Instance().GeneralTouchEvent.Subscribe(this, &MyHandler::OnTouches);
///
/// Subscribers are called in the order they subscribed. A raise walks the list as it was when the raise
/// began: who subscribes during it is first called by the next raise. The manager is made on first use
/// and lives to the end of the process; handlers of an unloaded scene leave its lists as they go.

#include "engine/core/event.h"
#include "game/app/generic_touch.h"

#include <mutex>
#include <vector>

namespace game {

class TouchManager {
public:
    using TouchEvent = engine::Event<const std::vector<GenericTouch>&>;
    /// What each event's subscribers are: a call that takes the frame's touches.
    using GeneralTouchEventHandler = TouchEvent::Handler;
    using BeganTouchEventHandler = TouchEvent::Handler;
    using EndedTouchEventHandler = TouchEvent::Handler;
    using MovedTouchEventHandler = TouchEvent::Handler;
    using CanceledTouchEventHandler = TouchEvent::Handler;
    using StationaryTouchEventHandler = TouchEvent::Handler;

    /// The manager; made on first use, under a lock.
    static TouchManager& Instance();

    TouchEvent GeneralTouchEvent;
    TouchEvent BeganTouchEvent;
    TouchEvent EndedTouchEvent;
    TouchEvent MovedTouchEvent;
    TouchEvent CanceledTouchEvent;
    TouchEvent StationaryTouchEvent;

    void ThrowGeneralTouchEvent(const std::vector<GenericTouch>& touches) { GeneralTouchEvent.Raise(touches); }
    void ThrowBeganTouchEvent(const std::vector<GenericTouch>& touches) { BeganTouchEvent.Raise(touches); }
    void ThrowEndedTouchEvent(const std::vector<GenericTouch>& touches) { EndedTouchEvent.Raise(touches); }
    void ThrowMovedTouchEvent(const std::vector<GenericTouch>& touches) { MovedTouchEvent.Raise(touches); }
    void ThrowCanceledTouchEvent(const std::vector<GenericTouch>& touches) { CanceledTouchEvent.Raise(touches); }
    void ThrowStationaryTouchEvent(const std::vector<GenericTouch>& touches) { StationaryTouchEvent.Raise(touches); }

private:
    TouchManager() = default;

    static inline TouchManager* referance = nullptr;
    static inline std::mutex padlock;
};

} // namespace game
