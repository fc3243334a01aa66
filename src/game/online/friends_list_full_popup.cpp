/*
 * Shows a notice with the names of waiting players and closes it on a tap of its one button. Show
 * decides whether it appears at all, by comparing the names with those stored in the preferences;
 * Start then builds the text from them.
 */
#include "game/online/friends_list_full_popup.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

namespace game {

REGISTER_COMPONENT(FriendsListFullPopup);

void FriendsListFullPopup::Describe(engine::Fields& fields) {
    fields("confirmButton", confirmButton)("header", header);
}

void FriendsListFullPopup::Show(const std::string& joinedNames) {
    if (instance) return;
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    // The joined text is compared as a whole, so "BOB, CY" after "BOB" opens the notice again.
    if (preferences.GetString(waitingFriendsListPPKey) == joinedNames) return;
    preferences.SetString(waitingFriendsListPPKey, joinedNames);
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    instance = made ? made->GetComponent<FriendsListFullPopup>() : nullptr;
    // Handed over right after creation, because Start puts the names into the message.
    if (instance) instance->friends = joinedNames;
}

void FriendsListFullPopup::Start() {
    PopupWindow::Start();
    SetTitle(Localizations::GetFriendsListFullPopupHeader()); // the header
    info = AddInfo(Localizations::GetFriendsListFullMessage1() + "\n\n" + friends + "\n\n" +
                   Localizations::GetFriendsListFullMessage2());
    Present(POSITION, {confirmButton});
}

void FriendsListFullPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!acceptInput || !confirmButton || !TouchHitSceneObject(touch, confirmButton.Get())) return;
    PressButton(*confirmButton);
    CloseAway();
}

void FriendsListFullPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
