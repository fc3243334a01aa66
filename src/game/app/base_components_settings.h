#pragma once
/// The start-up configuration of the game: the scenes on the way in, the app's name for the maker's
/// services, the edition, the language sent to those services, and cross-promotion.
///
/// The edition comes from the platform setting `COGWRIGHTS_EDITION` (none, L, AMAZON, MARVELIN, DODARERO or
/// STEAM; `none` when unset) and is applied once, at start-up, by `SetupGameFromAppSuffix`.

#include "engine/core/object.h"
#include "game/app/steam_client.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Metro;

class BaseComponentsSettings {
public:
    /// Stored and sent by the enumerator's name ("en", "sv", ...).
    enum class Language {
        none = 0,
        en = 1,
        sv = 2,
        de = 3,
        fr = 4,
        it = 5,
        es = 6,
        kr = 7,
        jp = 8,
        ru = 9,
        pt = 10,
        ch = 11
    };
    enum class AppSuffix { none = 0, L = 1, AMAZON = 2, MARVELIN = 3, DODARERO = 4, STEAM = 5 };
    enum class Platform { Unknown = 0, iPad = 1, iPhone = 2, Android = 3, Win8 = 4 };

    static inline std::string languagePreferencesKey = "BaseComponentsSettings_LanguageUsed";
    /// The scene that loads behind the logo.
    static inline std::string appStartScene = "ChapterSelectMenu";
    static inline std::string creditsPageScene;
    /// The language the maker's pages and announcements are asked for.
    static inline Language languageUsed = Language::en;
    /// Whether the game is worked by touch: the wording of swipe hints and the parental gate's test.
    static inline bool touchEnabled = true;
    static inline bool facebookButtonEnabled = false;
    static inline bool pellworthCreditsEnabled = false;
    /// The app's name for the cross-promotion service, the support pages and the announcements.
    static inline std::string baseAppName = "G0001_cogwrights";
    static inline AppSuffix appSuffix = AppSuffix::none;
    /// The one scene that shows the cross-promotion button; empty switches it off.
    static inline std::string crossPromoActiveScene = "ChapterSelectMenu";
    static inline float crossPromoZ = -11;
    /// Written to the preference "useDevServers" at every start; the server discovery sends it.
    static inline bool useDevServers = false;
    static inline std::string logoScene = "Logo";
    /// Templates under "Splash/" shown after the logo, in order.
    static inline std::vector<std::string> splashTemplateNames;
    static inline engine::Ref<Metro> metro;
    static inline bool BACK_BUTTON_ACTS_AS_QUIT_BUTTON = false;
    static inline bool OPAQUE_BINARY_BLOB = false;

    /// Reads the edition from the platform settings and applies it.
    static void SetupGameFromAppSuffix();
    /// The edition a setting names, in any case; nothing for an unknown name.
    static std::optional<AppSuffix> AppSuffixFromName(std::string_view name);
    static std::string_view AppSuffixName(AppSuffix suffix);

    /// This build's platform kind, for the addresses of the maker's services.
    static Platform DetectPlatform() { return Platform::Android; }
    /// The platform's suffix in the maker's app names and addresses: "_ipad", "_android" and so on; "" when
    /// unknown.
    static std::string_view PlatformSuffix(Platform platform);
    /// "amazon" in the AMAZON edition, else "android".
    static std::string GetPlatformIncludingAmazon();
    /// Whether the internet may be reachable; says so in the log.
    static bool HasConnection();
    /// A screen of low density or at least 1024 pixels wide.
    static bool IsConsideredTablet();
    static void CheckForTouchInput() {}

    /// Takes the stored language, or else the system's, and stores it.
    static void SetLanguage();
    /// Reads the stored language into `languageUsed`; false when none, or `none`, is stored.
    static bool GetLanguageFromPreferences();
    /// Makes `newLanguage` the one used and stores it; `none` is ignored.
    static void UpdateLanguageSetting(Language newLanguage);
    /// The Steam edition takes the Steam client's language once each time it changes there, so that a
    /// choice made in the game's settings stands until the player changes the client's.
    static void SetSteamLanguage();

    static std::string_view LanguageName(Language language);
    static std::optional<Language> LanguageFromName(std::string_view name);

    /// The Steam client of the Steam edition; made by its set-up unless one was given.
    static SteamClient* Steam() { return _steam.get(); }
    static void SetSteamClient(std::unique_ptr<SteamClient> client);
    /// The account identifier of the signed-in Steam user: the id's decimal text followed by the
    /// platform setting `COGWRIGHTS_STEAM_ID_SUFFIX` (`DEFAULT_STEAM_ID_SUFFIX` when unset). It is the
    /// password of the player's online account, so it is never logged or shown. Nothing when no one is
    /// signed in.
    static std::optional<std::string> SteamIdentifier();
    /// The suffix that accounts made from Steam ids have always had; the server knows them by it.
    static constexpr std::string_view DEFAULT_STEAM_ID_SUFFIX = "_NHGWF_VYTT";

    /// Puts every value back as it is at load, for tests and for a restart within one process.
    static void Reset();

private:
    static void SetupSteam();
    static inline std::unique_ptr<SteamClient> _steam;
};

} // namespace game
