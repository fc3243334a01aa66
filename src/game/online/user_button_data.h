#pragma once
/// The stored form of one entry of the friends list: who the user is, how far the friendship has come and
/// which avatar and background the entry wears. The list keeps these records, in display order, as one
/// preference text.
///
///     UserList::instance->AddFriend(UserButtonData::GetPendingFriend("BOB", 12, 0));

#include "engine/core/math.h"
#include "game/app/serializable_color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// How far an entry's friendship has come. Stored as its number: keep the values.
enum class UserButtonState : int32_t {
    LocalUser = 0,       // the player's own entry
    Unassigned = 1,      // an empty friend slot: only the inactive look shows
    Requesting = 2,      // the player asked this user to become a friend; no answer yet
    RequestAccepted = 3, // a friend: both sides accepted
    RequestDeclined = 4, // the other user refused the player's request
    Registration = 5,    // the player's own entry before an account exists
};

struct UserButtonData {
    static constexpr std::string_view NRBF_CLASS = "UserButtonData";

    int32_t avatarCrownIndex = 0;
    std::string avatarTemplateName;
    std::string buttonBgTemplateName;
    std::string userName;
    int32_t databaseId = 0;
    int32_t buttonState = 0;
    /// Kept for the stored format; the colour shown comes from the id.
    SerializableColor avatarColor;

    UserButtonData() = default;
    UserButtonData(std::string avatarTemplate, std::string bgTemplate, std::string name, int id, UserButtonState state,
                   const engine::Color& color, int crownIndex);

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("avatarCrownIndex", avatarCrownIndex)("avatarTemplateName", avatarTemplateName)("buttonBgTemplateName",
                                                                                               buttonBgTemplateName)(
            "userName", userName)("databaseId", databaseId)("buttonState", buttonState)("avatarColor", avatarColor);
    }
    bool operator==(const UserButtonData&) const = default;

    UserButtonState State() const { return UserButtonState(buttonState); }

    /// A friend the player has asked and who has not answered yet.
    static UserButtonData GetPendingFriend(std::string name, int id, int crownIndex);
    /// A friend who accepted, or whom the player accepted.
    static UserButtonData GetAcceptedFriend(std::string name, int id, int crownIndex);
    /// The player's own entry, from the stored account and progress. Only for a registered player.
    static UserButtonData GetLocalUser();
    /// The avatar and background templates that an entry of `state` wears; empty for the player's own.
    static std::string_view AvatarTemplateFor(UserButtonState state);
    static std::string_view BackgroundTemplateFor(UserButtonState state);

    /// "UserButtonData:: name: BOB dbId: 12", for the log.
    std::string ToString() const;
};

} // namespace game
