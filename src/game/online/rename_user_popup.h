#pragma once
/// The popup that changes the player's online name: one field, filled in with the present name, a tick
/// that sends the new one and a cross that closes. The name is checked here before it goes to the server;
/// once the server has taken it, the stored account and the friends list show it, and the popup closes.
///
///     RenameUserPopup::Show();   // nothing when one is open

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/online/online_popup.h"
#include "game/online/user_name_pattern.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class CustomTextField;
class MenuTextBox;

class RenameUserPopup : public OnlinePopup {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/RenameUserPopup";
    /// Where the popup hangs, in the world of the my-inventions screen.
    static constexpr engine::Vec3 POSITION{0, 10, -50};
    /// The longest name, in characters.
    static constexpr int MAX_NAME_LENGTH = UserNamePattern::MAX_LENGTH;

    static void Show();
    static inline engine::Ref<RenameUserPopup> instance;

    /// Checks the name and sends it when it is a new, well-formed one.
    void ValidateUserName(const std::string& userName);
    /// The server's answer to a rename.
    void OnTryRenameUserFinished(bool userRenamed, std::string newName, std::string errorMessage);
    void Close();

    engine::Ref<CustomTextField> userNameTextField;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> confirmButton;
    engine::Ref<engine::SceneObject> loadingIndicator;
    engine::Ref<MenuTextBox> info;
    bool tryRenameUserFinished = false;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    void SetupTextFields();
    void RenameLocalUser(const std::string& newName);
    void DisableConfirmButton();
    engine::Routine WaitForTimeout();
    engine::Routine WaitAndClose();

    UserNamePattern userNameValidation;
};

} // namespace game
