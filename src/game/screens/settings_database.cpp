/*
 * Loads the settings rows from a data asset on demand, keeps them in one shared instance, and
 * picks a row's texts by the language in use. The Describe methods tie the stored field names to
 * the members.
 */
#include "game/screens/settings_database.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/render_fields.h"
#include "engine/scene/templates.h"
#include "game/screens/language.h"
#include "game/screens/menu_strip_config.h"

namespace game {

void SettingsRowTexts::DescribeTexts(engine::Fields& fields) {
    fields("buttonName", buttonName)("localizations", localizations)("localizedLabels", localizedLabels)(
        "localizedSubtexts", localizedSubtexts)("showLabelsFoldOut", showLabelsFoldOut)("showSubtextsFoldOut",
                                                                                        showSubtextsFoldOut);
}

std::string SettingsRowTexts::Localized(const std::vector<std::string>& texts) const {
    if (texts.empty()) return {};
    const Language current = MenuStripConfig::Instance().LanguageUsed();
    // The two lists run in parallel: if the second entry of localizations names the current
    // language, texts[1] is the answer. A language that is not listed, or whose text is missing,
    // gives an empty string.
    for (size_t i = 0; i < localizations.size() && i < texts.size(); ++i)
        if (LanguageFromName(localizations[i]) == current) return texts[i];
    return {};
}

void ToggleButtonGroupData::Describe(engine::Fields& fields) {
    fields("buttonName", buttonName)("preferencesKey", preferencesKey)("defaultValue", defaultValue);
    DescribeTexts(fields);
}

void CustomButtonGroupData::Describe(engine::Fields& fields) {
    fields("buttonName", buttonName)("buttonSprite", buttonSprite);
    DescribeTexts(fields);
}

// A missing asset gives null without a message. One that cannot be read is logged, and as instance
// stays null, the next call tries again. The pointer holds only until Reset.
SettingsDatabase* SettingsDatabase::Instance() {
    if (!instance && engine::Resources::Exists(ASSET, engine::ResourceKind::Data)) {
        auto loaded = std::make_unique<SettingsDatabase>();
        if (engine::Templates::LoadData(ASSET, *loaded))
            instance = std::move(loaded);
        else
            engine::Log::Error("The settings rows {} cannot be read", ASSET);
    }
    return instance.get();
}

void SettingsDatabase::Reset() { instance.reset(); }

void SettingsDatabase::Describe(engine::Fields& fields) {
    fields("toggleButtons", toggleButtons)("customButtons", customButtons);
}

} // namespace game
