/*
 * Runs one entry of the friends list, whose `state` decides how it looks and what a tap does: the
 * player, a registration prompt, an empty slot, or a friend whose request is pending, accepted or
 * declined. `SetupButton` fills it from stored data; later changes of state redraw it and write
 * the entry back through `UserList`. Taps pass through `TryClickButton` to a switch over the
 * state, and a drag moves the `Active` group while the object keeps its slot. The entry with `id`
 * 0 is the player's own place and is treated apart in several steps.
 */
#include "game/online/user_button.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/part_counter.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/texture_io.h"
#include "game/app/vantro_util.h"
#include "game/invention/storage_control.h"
#include "game/online/avatar_colors.h"
#include "game/online/custom_levels_menu.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/friend_request_popup.h"
#include "game/online/invention_creation_data.h"
#include "game/online/local_user_data.h"
#include "game/online/my_levels_tutorial.h"
#include "game/online/networking_phpsql.h"
#include "game/online/steam_user_local_user_info.h"
#include "game/online/title_sign.h"
#include "game/online/user_list.h"
#include "game/online/user_registration_popup.h"
#include "game/progress/crowning_ceremony.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"

#include <algorithm>
#include <cctype>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(UserButton);

namespace {

void SetTexts(SceneObject* group, const std::string& text, std::optional<float> characterSize = std::nullopt) {
    if (!group) return;
    for (engine::TextMesh* mesh : group->GetComponentsInChildren<engine::TextMesh>(true)) {
        if (characterSize) mesh->characterSize = *characterSize;
        mesh->text = text;
    }
}

/// The world point of a screen position `depth` in front of the main camera.
Vec3 WorldPointAtDepth(const Vec3& screenPosition, double depth) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return screenPosition;
    return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
}

void ShowTitle(const std::string& title, float size) {
    if (TitleSign::instance) TitleSign::instance->SetHeader(title, size);
}

bool IsSteamEdition() { return BaseComponentsSettings::appSuffix == BaseComponentsSettings::AppSuffix::STEAM; }

} // namespace

// Runs its body once, from whichever of `Start` and the set-up methods comes first. The guard
// matters because `ShowName` moves the name: a later run could take the registration label's
// centred position for the name's place beside the avatar.
void UserButton::Init() {
    if (inited) return;
    inited = true;
    engine::Transform& self = transform();
    if (engine::Transform* active = self.Find("Active")) activeGroup = &active->object();
    if (engine::Transform* inactive = self.Find("Inactive")) inactiveGroup = &inactive->object();
    if (engine::Transform* frame = self.Find("Active/UserButtonActiveOverlay")) selectionFrame = &frame->object();
    if (SceneObject* names = FindActiveChild("UserName")) _namePosition = names->transform().LocalPosition();
}

// A button that was filled before its first frame is left as it is; otherwise it becomes the
// player's entry or the registration prompt. `lastClickedAt` starts at now, so a button with a
// non-zero `id` refuses clicks for its first `CLICK_INTERVAL`.
void UserButton::Start() {
    _self = this;
    Init();
    lastClickedAt = engine::Time::Now();
    if (!setupComplete) {
        if (ProgressManager::LocalUserRegistered())
            SetupButton(UserButtonData::GetLocalUser());
        else
            SetupAsRegistrationButton();
    }
    if (UserList::instance) UserList::instance->buttonSelectedEvent.Subscribe(this, &UserButton::OnButtonSelected);
    if (state == UserButtonState::RequestAccepted && id != 0)
        StartRoutine("CheckForContentUpdatesRoutine", CheckForContentUpdatesRoutine());
}

// Looks for the counter on the badge object first, then below it, and zeroes it when found. Later
// calls keep that counter and its number.
void UserButton::TakeBadge() {
    if (notification) return;
    if (engine::Transform* badge = transform().Find("Active/PartCounter")) {
        notification = badge->object().GetComponent<PartCounter>();
        if (!notification) notification = badge->object().GetComponentInChildren<PartCounter>(true);
    }
    if (notification) {
        notification->Init();
        notification->SetCounter(0);
    }
}

SceneObject* UserButton::FindActiveChild(std::string_view name) const {
    return VantroUtil::GetChildByPath(activeGroup.Get(), name);
}

void UserButton::SetupButton(const UserButtonData& data) {
    Init();
    state = data.State();
    crown = data.avatarCrownIndex;
    databaseId = data.databaseId;
    userName = UpperCase(data.userName);
    TakeBadge();

    const SceneTransitionManager& scenes = SceneTransitionManager::Instance();
    const int selected = scenes.GetCurrentSelectedFriendId();
    // No selection (0) and the player's own id both mean that the player's inventions are shown,
    // so the entry with `id` 0 gets the frame. With friend 42 selected, the entry whose data holds
    // 42 gets it, reports itself to the list and sets the title; others hide theirs.
    if (selected == 0 || selected == LocalUserData::LocalUserDatabaseId()) {
        if (selectionFrame) selectionFrame->SetActive(id == 0);
    } else if (selected == data.databaseId) {
        if (selectionFrame) selectionFrame->SetActive(true);
        if (UserList::instance) UserList::instance->CurrentSelectedUser(this);
        if (id != 0) ShowTitle(Localizations::GetFriendLevelsTitle(userName), FRIEND_TITLE_SIZE);
    } else if (selectionFrame) {
        selectionFrame->SetActive(false);
    }

    if (state == UserButtonState::Unassigned) {
        if (activeGroup) activeGroup->SetActive(false);
        // Set up all the same: an empty friend slot must not become a copy of the player's own entry on its
        // first frame.
        setupComplete = true;
        return;
    }
    // These steps draw from `state`, `databaseId`, `crown` and `userName`, so the fields have to
    // be filled first.
    ShowName(NAME_SIZE);
    SetStatusLabel();
    MakeAvatar(data.avatarTemplateName);
    if (!buttonBg) MakeBackground(data.buttonBgTemplateName);
    if (inactiveGroup) inactiveGroup->SetActive(false);
    setupComplete = true;
}

// There is no account to point to, so `databaseId` is -1 and `userName` holds the wrapped prompt,
// not a name. `state` has to be set before `ShowName`, which centres the text only for
// `Registration`; no avatar is made.
void UserButton::SetupAsRegistrationButton() {
    Init();
    crown = 0;
    state = UserButtonState::Registration;
    databaseId = -1;
    userName = WrapLabel(Localizations::UserRegistrationButtonLabel());
    if (selectionFrame) selectionFrame->SetActive(false);
    TakeBadge();
    ShowName(REGISTRATION_LABEL_SIZE);
    SetStatusLabel();
    MakeBackground("UserButtonMe");
    if (inactiveGroup) inactiveGroup->SetActive(false);
    setupComplete = true;
}

// Works byte by byte, so letters that take several bytes in UTF-8 aren't converted as letters. The
// `unsigned char` keeps bytes above 127 from reaching `std::toupper` as negative values, for which
// its behaviour is undefined.
std::string UserButton::UpperCase(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

// Breaks greedily at blanks, counting characters rather than bytes. With a limit of 10, "Create
// new account" keeps `new` beside `Create` (6 + 3 = 9), counts the blank to reach 10, then breaks
// before `account` (10 + 7 = 17). In a label that is wrapped, runs of blanks shrink to one; a word
// longer than the limit isn't split.
std::string UserButton::WrapLabel(std::string_view label) {
    if (engine::utf8::Length(label) <= LABEL_LINE_LENGTH) return std::string(label);
    std::vector<std::string_view> words;
    for (size_t at = 0; at <= label.size();) {
        const size_t blank = std::min(label.find(' ', at), label.size());
        if (blank > at) words.push_back(label.substr(at, blank - at));
        at = blank + 1;
    }
    std::string wrapped;
    size_t lineLength = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t length = engine::utf8::Length(words[i]);
        if (i > 0) {
            if (lineLength + length > LABEL_LINE_LENGTH) {
                wrapped += '\n';
                lineLength = 0;
            } else {
                wrapped += ' ';
                ++lineLength;
            }
        }
        wrapped += words[i];
        lineLength += length;
    }
    return wrapped;
}

void UserButton::ShowName(float characterSize) {
    SceneObject* names = FindActiveChild("UserName");
    if (!names) return;
    SetTexts(names, userName, characterSize);
    // The registration prompt has no avatar beside it, so it moves to the middle and keeps only
    // its depth: a name place of (2, 1, -3) becomes (0, 0, -3).
    const bool besideAvatar = state != UserButtonState::Registration;
    names->transform().SetLocalPosition(besideAvatar ? _namePosition : engine::Vec3(0, 0, _namePosition.z));
}

// States other than declined and pending write an empty label, which clears the text left by an
// earlier state.
void UserButton::SetStatusLabel() {
    std::string label;
    if (state == UserButtonState::RequestDeclined)
        label = Localizations::GetButtonFriendStatusDeclinedLabel();
    else if (state == UserButtonState::Requesting)
        label = Localizations::GetButtonFriendStatusPendingLabel();
    if (SceneObject* status = FindActiveChild("Status")) SetTexts(status, label);
}

// Replaces the avatar and gives it the hat for `crown`. It also sets `avatarColor`, which
// `ButtonData` stores, so on a change of state it has to run before `SaveButtonData`.
void UserButton::MakeAvatar(std::string_view templateName) {
    if (!activeGroup) return;
    if (SceneObject* old = FindActiveChild("Avatar")) {
        old->SetName("AvatarGone"); // so that a new one made in the same frame is the one found by name
        SceneObject::Destroy(old);
    }
    SceneObject* avatar =
        engine::Templates::Instantiate(std::string(AVATARS) + std::string(templateName), &activeGroup->transform());
    if (!avatar) return;
    avatar->SetName("Avatar");
    avatar->transform().SetLocalPosition(avatarLocalPos);
    avatarColor = AvatarColors::instance ? AvatarColors::instance->GetAvatarColorThroughModulus(databaseId)
                                         : engine::Color(1, 1, 1, 1);
    if (engine::Transform* face = avatar->transform().Find("AvatarFace"))
        if (auto* sprite = face->object().GetComponent<engine::SpriteRenderer>()) sprite->color = avatarColor;
    PutOnHat(*avatar);
}

// The hat already on the avatar serves as a placeholder: its position, scale and sorting order are
// read before it is destroyed and passed on to the new one. If the new hat can't be made the
// avatar stays bare, and later calls on it find no `AvatarHat` and change nothing.
void UserButton::PutOnHat(SceneObject& avatar) {
    engine::Transform* old = avatar.transform().Find("AvatarHat");
    if (!old) return;
    const Vec3 position = old->LocalPosition();
    const Vec3 scale = old->LocalScale();
    const auto* oldSprite = old->object().GetComponent<engine::SpriteRenderer>();
    const int sortingOrder = oldSprite ? oldSprite->sortingOrder : 0;
    old->object().SetName("AvatarHatGone");
    SceneObject::Destroy(&old->object());
    SceneObject* hat = engine::Templates::Instantiate(
        std::string(HATS) + CrowningCeremony::GetAvatarCrownTemplateName(crown), &avatar.transform());
    if (!hat) return;
    hat->SetName("AvatarHat");
    hat->transform().SetLocalPosition(position);
    hat->transform().SetLocalScale(scale);
    for (engine::SpriteRenderer* sprite : hat->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = sortingOrder;
}

void UserButton::MakeBackground(std::string_view templateName) {
    if (!activeGroup) return;
    if (buttonBg) {
        buttonBg->SetName("ButtonBgGone");
        SceneObject::Destroy(buttonBg.Get());
    }
    buttonBg =
        engine::Templates::Instantiate(std::string(BACKGROUNDS) + std::string(templateName), &activeGroup->transform());
    if (!buttonBg) return;
    buttonBg->SetName("ButtonBg");
    buttonBg->transform().SetLocalPosition(Vec3(0));
}

void UserButton::SetRequestingState() {
    state = UserButtonState::Requesting;
    if (inactiveGroup) inactiveGroup->SetActive(false);
    if (activeGroup) activeGroup->SetActive(true);
    MakeAvatar("AvatarRequesting");
    ShowName(NAME_SIZE);
    SetStatusLabel();
    MakeBackground("UserButtonPending");
    SaveButtonData();
}

// Only an empty slot has its groups swapped and its name drawn here; a pending entry already shows
// both. Saving comes last, when `state` and `avatarColor` are both up to date.
void UserButton::SetRequestAcceptedState() {
    if (state == UserButtonState::Unassigned) {
        if (inactiveGroup) inactiveGroup->SetActive(false);
        if (activeGroup) activeGroup->SetActive(true);
        ShowName(NAME_SIZE);
    }
    state = UserButtonState::RequestAccepted;
    MakeAvatar("AvatarFriend");
    SetStatusLabel();
    MakeBackground("UserButtonFriend");
    SaveButtonData();
}

void UserButton::SetRequestDeclinedState() {
    state = UserButtonState::RequestDeclined;
    if (notification) notification->SetCounter(0);
    MakeAvatar("AvatarDenied");
    MakeBackground("UserButtonDeclined");
    SetStatusLabel();
    SaveButtonData();
}

// An acceptance is drawn and saved before the consistency check for this friend starts; a refusal
// starts none.
void UserButton::OnFriendRequestAnswered(bool accepted) {
    if (!accepted) return SetRequestDeclinedState();
    SetRequestAcceptedState();
    DatabaseConsistencyManager::Instance().PerformFriendConsistencyCheck(userName, databaseId);
}

void UserButton::UpdateName(std::string_view name) {
    userName = UpperCase(name);
    ShowName(NAME_SIZE);
    if (id != 0) SaveButtonData();
}

void UserButton::UpdateCrownIndex(int crownIndex) {
    crown = crownIndex;
    if (SceneObject* avatar = FindActiveChild("Avatar")) PutOnHat(*avatar);
    SaveButtonData();
}

// Turns an empty slot into a pending entry. The id and crown go in before `SetRequestingState`, as
// the avatar's colour and hat are made from them and the result is saved at once.
void UserButton::OnFriendRequestSent(std::string name, int friendId, int crownIndex) {
    userName = UpperCase(name);
    databaseId = friendId;
    crown = crownIndex;
    SetRequestingState();
}

UserButtonData UserButton::ButtonData() const {
    return {std::string(UserButtonData::AvatarTemplateFor(state)),
            std::string(UserButtonData::BackgroundTemplateFor(state)),
            userName,
            databaseId,
            state,
            avatarColor,
            crown};
}

void UserButton::SaveButtonData() {
    if (UserList::instance) UserList::instance->UpdateFriendsListData(ButtonData());
}

// Refused taps restart the interval too: if it were 1 s, taps every 0.6 s would be refused until a
// pause of 1 s. The entry with `id` 0 is exempt, so its taps count however fast they come.
bool UserButton::TryClickButton() {
    const double now = engine::Time::Now();
    const bool clicks = id == 0 || now - lastClickedAt >= CLICK_INTERVAL;
    lastClickedAt = now;
    if (clicks) OnClickedButton();
    return clicks;
}

void UserButton::Select(bool confirmed) {
    if (selectionFrame) selectionFrame->SetActive(true);
    if (UserList::instance) UserList::instance->CurrentSelectedUser(this);
    SceneTransitionManager::Instance().SetCurrentSelectedFriend(databaseId, userName, confirmed);
}

void UserButton::OnClickedButton() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    UserList* list = UserList::instance;
    CustomLevelsMenu* screen = CustomLevelsMenu::instance.Get();
    MyLevelsTutorial* tutorial = MyLevelsTutorial::instance.Get();
    switch (state) {
    case UserButtonState::LocalUser: {
        // Read before the calls below move the selection here; the screen and the tutorial are
        // told only when it comes from another entry.
        const bool wasSelected = UserList::CurrentSelectedUserIsLocalUser();
        SceneTransitionManager::Instance().SetCurrentSelectedFriend(databaseId, userName, true);
        if (list) list->CurrentSelectedUser(this);
        if (IsSteamEdition())
            SteamUserLocalUserInfo::CURRENT_SELECTED_USER_NAME =
                std::string(SteamUserLocalUserInfo::CURRENT_SELECTED_USER_NAME_IS_PLAYER);
        if (!wasSelected) {
            if (selectionFrame) selectionFrame->SetActive(true);
            if (screen) screen->OnSelectedLocalUser();
            if (tutorial) tutorial->OnSelectedLocalUser();
        }
        break;
    }
    case UserButtonState::Unassigned:
        if (NetworkingPHPSQL::Instance().HasConnectivity())
            if (FriendRequestPopup* popup = FriendRequestPopup::Show()) {
                engine::Ref<UserButton> self(this);
                // The event is shared by the whole class, so the handler is tied to this popup.
                // The `Ref` covers a button that is destroyed while the popup is open.
                FriendRequestPopup::FriendRequestCompletedEvent.Subscribe(
                    popup, [self](std::string name, int friendId, int crownIndex) {
                        if (self) self->OnFriendRequestSent(std::move(name), friendId, crownIndex);
                    });
            }
        break;
    case UserButtonState::Requesting:
        Select(false);
        if (screen) screen->OnSelectedPendingFriend(databaseId);
        if (tutorial) tutorial->OnSelectedFriend();
        break;
    case UserButtonState::RequestAccepted:
        if (list && list->CurrentSelectedUser() == this) break;
        Select(true);
        if (screen) screen->OnSelectedFriend(userName, databaseId);
        if (tutorial) tutorial->OnSelectedFriend();
        if (IsSteamEdition()) SteamUserLocalUserInfo::CURRENT_SELECTED_USER_NAME = userName;
        break;
    case UserButtonState::RequestDeclined:
        if (MessagePopup* popup = MessagePopup::Open(Localizations::GetFriendRequestDeniedMessage(userName))) {
            engine::Ref<UserButton> self(this);
            // The entry is removed once the message is closed, provided that the button and the
            // list still exist by then.
            popup->onClose.Subscribe(this, [self] {
                if (self && UserList::instance) UserList::instance->RemoveButtonFromList(*self);
            });
        }
        break;
    case UserButtonState::Registration:
        // In the Steam edition, registering waits for the first answer of the account recovery and
        // needs a Steam id; until then the tap shows a server error. Other editions go straight to
        // the popup.
        if (!IsSteamEdition() ||
            (SteamUserLocalUserInfo::HAS_VALIDATED_NHGWF_VYTT && SteamUserLocalUserInfo::HasSteamID()))
            UserRegistrationPopup::Show();
        else
            MessagePopup::Open(Localizations::GetServerErrorMessage());
        break;
    }
}

// Runs on the buttons that subscribed in `Start`, with the `id` of the chosen one. Entries whose
// `Active` group is hidden stay out; a match reports itself and sets the title, the rest drop
// their frames. The match's own frame isn't raised here.
void UserButton::OnButtonSelected(int selectedId) {
    if (!activeGroup || !activeGroup->IsActiveSelf()) return;
    if (selectedId != id) {
        if (selectionFrame) selectionFrame->SetActive(false);
        return;
    }
    if (UserList::instance) UserList::instance->CurrentSelectedUser(this);
    if (id != 0)
        ShowTitle(Localizations::GetFriendLevelsTitle(userName), FRIEND_TITLE_SIZE);
    else
        ShowTitle(Localizations::GetMyInventionsTitle(), MY_TITLE_SIZE);
}

// Detaches only `Active`; this object stays behind as the place to return to, with `Inactive`
// showing there meanwhile. Null tells the caller that this entry can't be dragged.
UserButton* UserButton::PickUpButton(const Vec3& screenPosition) {
    if (state == UserButtonState::LocalUser || state == UserButtonState::Unassigned ||
        state == UserButtonState::Registration || !activeGroup)
        return nullptr;
    activeGroup->transform().SetParent(nullptr, true);
    activeGroup->transform().SetPosition(WorldPointAtDepth(screenPosition, DRAG_DEPTH));
    if (inactiveGroup) inactiveGroup->SetActive(true);
    return this;
}

void UserButton::MoveButton(const Vec3& screenPosition) {
    if (activeGroup) activeGroup->transform().SetPosition(WorldPointAtDepth(screenPosition, DRAG_DEPTH));
}

void UserButton::DropButton() {
    if (!activeGroup) return;
    const Vec3 home = transform().Position();
    const Vec3 from = activeGroup->transform().Position();
    // Measured across the screen plane only, so the drag depth doesn't lengthen the way. An entry
    // 3 across and 4 down from home is 5 away, and at a speed of 10 it would take 0.5 s.
    const double distance = glm::length(engine::Vec2(home.x - from.x, home.y - from.y));
    engine::Ref<UserButton> self(this);
    engine::Tweens::Move(activeGroup->transform(), home, distance / DROP_SPEED)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([self] {
            if (!self || !self->activeGroup) return;
            self->activeGroup->transform().SetParent(&self->transform(), false);
            self->activeGroup->transform().SetLocalPosition(Vec3(0));
            if (self->inactiveGroup) self->inactiveGroup->SetActive(false);
        });
}

float UserButton::GetButtonHeight() const {
    const engine::Collider* collider = GetComponent<engine::Collider>();
    return collider ? float(collider->WorldBounds().Size().y) : 0;
}

engine::Routine UserButton::CheckForContentUpdatesRoutine() {
    while (true) {
        NotifyContentUpdates();
        co_await engine::Seconds(CONTENT_CHECK_INTERVAL);
    }
}

// Sends nothing while an earlier request for this friend is open, so slow replies don't pile up.
// The reply may come after the button is gone, hence the `Ref`.
void UserButton::NotifyContentUpdates() {
    NetworkingPHPSQL& client = NetworkingPHPSQL::Instance();
    if (client.IsGetInventionCreationDatesInProgress(databaseId) || !UserList::instance) return;
    engine::Ref<UserButton> self(this);
    client.GetInventionCreationDates(databaseId, [self](bool success, std::string reply) {
        if (self) self->OnCreationDates(success, reply);
    });
}

void UserButton::OnCreationDates(bool success, const std::string& reply) {
    if (!success || !notification) return;
    const InventionCreationData list(reply);
    const DatabaseConsistencyManager& manager = DatabaseConsistencyManager::Instance();
    // Counts the listed inventions whose slot has no record of being played: with 5 listed and 3
    // played, the badge gets 2. A failed reply leaves the badge as it is.
    const auto unplayed = std::count_if(list.datas.begin(), list.datas.end(), [&](const InventionCreationInfo& info) {
        return !manager.HasInventionBeenPlayedBefore(databaseId, info.slotId);
    });
    if (unplayed > 0) notification->SetNotification(int(unplayed));
}

// Deletes the friend's local copies, slots 1 to `NR_OF_SLOTS`, then the button. The file names
// come from `databaseId`, so it must still be the friend's when this is called.
void UserButton::OnRemovedUser() {
    for (int slot = 1; slot <= DatabaseConsistencyManager::NR_OF_SLOTS; ++slot) {
        const std::string name = DatabaseConsistencyManager::FriendFileName(databaseId, slot);
        if (TextureIO::TextureExists(name + ".jpg", "Thumbnails"))
            TextureIO::DeleteTexture(name + ".jpg", "Thumbnails");
        StorageControl::DeleteFile(name);
    }
    // A button removed during a drag has its `Active` group detached; attached again, the group is
    // destroyed together with this object instead of staying behind in the scene.
    if (activeGroup && activeGroup->transform().Parent() != &transform())
        activeGroup->transform().SetParent(&transform(), false);
    SceneObject::Destroy(&object());
}

} // namespace game
