#pragma once
/// The base of a labelled group of buttons in the side menu's windows, such as the flags of the
/// language window. A group builds its label and buttons in `CreateButtonGroup`, in its language.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>
#include <vector>

namespace engine {
class TextMesh;
}

namespace game {

class SettingsMenuButton;

class SettingsMenuButtonGroup : public TouchHandler {
public:
    virtual void LocalizeLabel() {}
    virtual void LocalizeSubText() {}
    virtual void CreateButtonGroup() {}
    /// The space the group takes; nothing in the base.
    virtual engine::Bounds GetBoundingBox() { return engine::Bounds{engine::Vec3(0), engine::Vec3(0)}; }

    std::string label;
    std::string subText;
    std::vector<engine::Ref<SettingsMenuButton>> buttons;
    engine::Ref<engine::TextMesh> labelTextMesh, shadowTextMesh, subTextMesh;
};

} // namespace game
