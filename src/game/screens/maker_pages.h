#pragma once
/// The addresses of the maker's web pages that the side menu opens: the home page, the support page
/// and the privacy page. The site is the platform setting `COGWRIGHTS_MAKER_SITE`
/// ("https://cogwrights.example" when unset); the pages carry this build's app name and language.
///
///     engine::Engine::Current().browser().Open(MakerPages::SupportPage("settings"));

#include <string>
#include <string_view>

namespace game {

class MakerPages {
public:
    MakerPages() = delete;

    static constexpr std::string_view SITE_SETTING = "MAKER_SITE";
    static constexpr std::string_view DEFAULT_SITE = "https://cogwrights.example";

    /// The site, without a closing "/".
    static std::string HomePage();
    /// The support page, asked for from `scene`.
    static std::string SupportPage(std::string_view scene);
    static std::string PrivacyPolicyPage();
    /// The base app name with this platform's suffix, as the maker's pages know the game:
    /// "G0001_cogwrights_android".
    static std::string AppName();
};

} // namespace game
