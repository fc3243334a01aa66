/*
 * Builds the web addresses the side menu opens from the configured site, a fixed path and a query
 * naming app, language and, for support, the scene. Query values are escaped, so a space or "&" in
 * one cannot break the query.
 */
#include "game/screens/maker_pages.h"

#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/platform/platform_settings.h"
#include "game/app/base_components_settings.h"

#include <fmt/format.h>

namespace game {

namespace {
std::string Language() {
    return engine::Url::Escape(BaseComponentsSettings::LanguageName(BaseComponentsSettings::languageUsed));
}
} // namespace

std::string MakerPages::HomePage() {
    std::string site(DEFAULT_SITE);
    // The default stays when no engine runs or the setting has no value. Trailing slashes all go,
    // because the callers add "/support" or "/privacypolicy" themselves.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull())
        site = engine->settings().Value(SITE_SETTING).value_or(site);
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

std::string MakerPages::AppName() {
    return BaseComponentsSettings::baseAppName +
           std::string(BaseComponentsSettings::PlatformSuffix(BaseComponentsSettings::DetectPlatform()));
}

std::string MakerPages::SupportPage(std::string_view scene) {
    return fmt::format("{}/support?app={}&lang={}&scene={}", HomePage(), engine::Url::Escape(AppName()), Language(),
                       engine::Url::Escape(scene));
}

std::string MakerPages::PrivacyPolicyPage() {
    return fmt::format("{}/privacypolicy?app={}&lang={}", HomePage(), engine::Url::Escape(AppName()), Language());
}

} // namespace game
