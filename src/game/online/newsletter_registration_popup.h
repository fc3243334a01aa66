#pragma once
/// The newsletter sign-up of the side menu's maker page: the player types an e-mail address, the popup
/// checks its form and hands it to the sync manager, which sends it and tries again at later starts until
/// the server has taken it. The popup waits for no answer: it shows its tick and closes a second later.
///
///     NewsletterRegistrationPopup::Show();

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/online/email_address_pattern.h"
#include "game/online/online_popup.h"

#include <string>

namespace game {

class CustomTextField;

class NewsletterRegistrationPopup : public OnlinePopup {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/NewsletterRegistrationPopup";
    /// Height of the popup, and how far in front of the camera it stands (in front of the side menu).
    static constexpr double HEIGHT = 25;
    static constexpr double CAMERA_DISTANCE = 5;
    static constexpr int MAX_ADDRESS_LENGTH = 43;
    /// What an address may hold besides letters and digits, when keys are read one by one.
    static constexpr std::string_view ADDRESS_CHARACTERS = "@._-";

    /// The open popup, made when none is.
    static NewsletterRegistrationPopup* Show();
    /// Checks the address's form; a good one is handed on to be sent. False with the reason on the field.
    bool ValidateEmailAddress(const std::string& address);
    void Subscribe(const std::string& address);

    static inline engine::Ref<NewsletterRegistrationPopup> instance;

    engine::Ref<CustomTextField> emailTextField;
    EmailAddressPattern emailValidiation;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> confirmButton;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    engine::Routine WaitAndClose();
};

} // namespace game
