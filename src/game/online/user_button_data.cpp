/*
 * Builds the records that friends-list entries are set up from, and maps a friendship state to the
 * avatar and background templates an entry wears. The template names stand both in the friend
 * factories and in the two lookup functions, so a renamed template has to be changed in both
 * places.
 */
#include "game/online/user_button_data.h"

#include "game/online/local_user_data.h"
#include "game/progress/progress_manager.h"

#include <charconv>

namespace game {

namespace {
constexpr engine::Color WHITE{1, 1, 1, 1};
} // namespace

UserButtonData::UserButtonData(std::string avatarTemplate, std::string bgTemplate, std::string name, int id,
                               UserButtonState state, const engine::Color& color, int crownIndex)
    : avatarCrownIndex(crownIndex), avatarTemplateName(std::move(avatarTemplate)),
      buttonBgTemplateName(std::move(bgTemplate)), userName(std::move(name)), databaseId(id),
      buttonState(int32_t(state)), avatarColor(color) {}

UserButtonData UserButtonData::GetPendingFriend(std::string name, int id, int crownIndex) {
    return {"AvatarRequesting", "UserButtonPending", std::move(name), id, UserButtonState::Requesting, WHITE,
            crownIndex};
}

UserButtonData UserButtonData::GetAcceptedFriend(std::string name, int id, int crownIndex) {
    return {"AvatarFriend", "UserButtonFriend", std::move(name), id, UserButtonState::RequestAccepted,
            WHITE,          crownIndex};
}

UserButtonData UserButtonData::GetLocalUser() {
    const std::optional<LocalUserData> user = LocalUserData::Load();
    // The account keeps its id as text: "12" becomes 12. Without an account, or when the text does
    // not start with a number, from_chars leaves the 0 set here.
    int id = 0;
    if (user)
        std::from_chars(user->databaseUserId.data(), user->databaseUserId.data() + user->databaseUserId.size(), id);
    return {"Avatar",
            "UserButtonMe",
            user ? user->username : std::string(),
            id,
            UserButtonState::LocalUser,
            ProgressManager::GetLocalUserAvatarColor(),
            ProgressManager::GetCurrentCrownIndex()};
}

std::string_view UserButtonData::AvatarTemplateFor(UserButtonState state) {
    switch (state) {
    case UserButtonState::Requesting:
        return "AvatarRequesting";
    case UserButtonState::RequestAccepted:
        return "AvatarFriend";
    case UserButtonState::RequestDeclined:
        return "AvatarDenied";
    // LocalUser, Unassigned and Registration end here, as does a stored number outside the enum.
    // The empty name tells the caller that the state prescribes no template.
    default:
        return "";
    }
}

std::string_view UserButtonData::BackgroundTemplateFor(UserButtonState state) {
    switch (state) {
    case UserButtonState::Requesting:
        return "UserButtonPending";
    case UserButtonState::RequestAccepted:
        return "UserButtonFriend";
    case UserButtonState::RequestDeclined:
        return "UserButtonDeclined";
    // Covers the same states as the default in AvatarTemplateFor, so an entry gets either both
    // names or neither.
    default:
        return "";
    }
}

std::string UserButtonData::ToString() const {
    return "UserButtonData:: name: " + userName + " dbId: " + std::to_string(databaseId);
}

} // namespace game
