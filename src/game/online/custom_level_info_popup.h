#pragma once
/// The popup of one of the player's own saved inventions: its picture, with a button to play it, one to
/// edit it, and one to close.
///
///     CustomLevelInfoPopup::Open(slot.Picture(), "3");
///
/// There is at most one; opening another while one is shown or still closing does nothing.

#include "engine/core/object.h"
#include "game/screens/popup_window.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class SpriteRenderer;
class Texture;
} // namespace engine

namespace game {

class CustomLevelInfoPopup : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/CustomLevelInfoPopup";
    /// A pressed button grows by this much; it stays grown, as the popup is about to leave.
    static constexpr double BUTTON_GROWTH = 1.1;

    /// The open popup, or none.
    static inline engine::Ref<CustomLevelInfoPopup> instance;

    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> editButton;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SpriteRenderer> screenshotRenderer;
    /// The slot number of the shown invention.
    std::string levelId;

    /// Shows the invention of slot `levelId` with its picture; nothing while one is open.
    static CustomLevelInfoPopup* Open(std::shared_ptr<engine::Texture> picture, const std::string& levelId);
    /// Shrinks the popup away; it is then destroyed.
    void Close();
    /// Turns the three buttons' colliders on or off.
    void EnableButtons(bool enable);

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void ApplyButtonEffect(engine::SceneObject& button);
    void SetPicture(std::shared_ptr<engine::Texture> picture);

    bool _closing = false;
};

} // namespace game
