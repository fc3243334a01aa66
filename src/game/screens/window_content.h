#pragma once
/// The base of every window of the side menu: the maker page, settings, information, language and
/// rating. The strip shows one window at a time by giving it `Activate(true)` and the others
/// `Activate(false)`; a window builds whatever it shows in `CreateContent`.
///
/// A window is a child of the strip's "Windows" object in the strip's template, with its component
/// named in the strip's own fields, so that it slides with the strip:
///
///     - name: SettingsWindow
///       components:
///         - SettingsWindowContent: {}
///
/// Every window hears every touch from its start, as all touch handlers do; it asks `IsActive` before
/// it answers one.

#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class WindowContent : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// Builds what the window shows; nothing in the base.
    virtual void CreateContent() {}
    /// Makes this the shown window, or not; the base only remembers which.
    virtual void Activate(bool activate) { isActive = activate; }
    bool IsActive() const { return isActive; }

    /// What the window has built (an object "Content" in most windows), or none.
    engine::Ref<engine::SceneObject> content;

protected:
    bool isActive = false;
};

} // namespace game
