/*
 * Gathers the children of "Localizations" once in Start, then activates the one named after the
 * current language and hides the others. The subscription to the menu strip's language change runs
 * the same choice again.
 */
#include "game/screens/create_icon_reward_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/screens/language.h"
#include "game/screens/menu_strip_config.h"

namespace game {

REGISTER_COMPONENT(CreateIconRewardPopup);

void CreateIconRewardPopup::Start() {
    _sceneObject = &object();
    object().SetName(engine::SceneObject::WithoutCloneSuffix(object().Name()));
    if (engine::Transform* holder = transform().Find("Localizations"))
        for (engine::Transform* language : holder->Children()) localizations.emplace_back(&language->object());
    // Must follow the gathering above, since Localize walks that list.
    Localize();
    MenuStripConfig::Instance().onLanguageChanged.Subscribe(this, &CreateIconRewardPopup::OnLanguageChanged);
}

void CreateIconRewardPopup::OnLanguageChanged(Language) { Localize(); }

void CreateIconRewardPopup::Localize() {
    // Children are matched by exact name, so a language without a child of its code leaves them
    // all hidden.
    const std::string_view wanted = LanguagePictureCode(MenuStripConfig::Instance().LanguageUsed());
    for (const engine::Ref<engine::SceneObject>& child : localizations)
        if (child) child->SetActive(child->Name() == wanted);
}

} // namespace game
