/*
 * Exercises the platform layer piece by piece: the clock, the settings and language read from
 * environment variables, the check on web addresses, the launch of an outside opener, the store
 * page and the application's flags. Each test builds its own objects and boots no engine, and the
 * variables come from maps handed to Environment::Fixed. The opener tests start a real process, a
 * small script in a temporary folder, and poll for the file it leaves. The store test replaces
 * that process with a browser that only records what it is asked to open.
 */
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/system_language.h"
#include "engine/platform/virtual_clock.h"
#include "engine/platform/web_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// The steps run 0, 1/60, 0.5, 0.5, 0.5: waiting jumps straight to the given time, and neither a
// time already past nor a negative advance turns the clock back.
TEST(VirtualClock, MovesOnlyWhenTold) {
    VirtualClock clock;
    EXPECT_EQ(clock.Seconds(), 0);
    clock.Advance(1.0 / 60);
    clock.WaitUntil(0.5);
    clock.WaitUntil(0.25); // already past
    clock.Advance(-3);
    EXPECT_DOUBLE_EQ(clock.Seconds(), 0.5);

    const auto first = clock.Now();
    // Flooring drops the half second the clock has moved by now, so only the whole start time is
    // compared.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(first), VirtualClock::DEFAULT_START + std::chrono::seconds(0));
    // Stamps taken without the clock moving still come in order.
    EXPECT_LT(first, clock.Now());
}

TEST(PlatformSettings, ReadsTheEnvironment) {
    const PlatformSettings unset(Environment::Fixed({}));
    EXPECT_EQ(unset.Edition(), "none");
    EXPECT_EQ(unset.ServerAddress(), "");
    EXPECT_EQ(unset.Key(), "");
    EXPECT_FALSE(unset.IsDevelopment());
    // Value takes the name without its prefix, so "STORE" reads COGWRIGHTS_STORE.
    EXPECT_FALSE(unset.Value("STORE"));
    EXPECT_EQ(unset.OldDataFolder(), "");

    const PlatformSettings set(Environment::Fixed({{"COGWRIGHTS_EDITION", "STEAM"},
                                                   {"COGWRIGHTS_SERVER", "https://example.test/dns"},
                                                   {"COGWRIGHTS_KEY", "abcde"},
                                                   {"COGWRIGHTS_DEV", "1"},
                                                   {"COGWRIGHTS_STORE", "https://store.test/?id="},
                                                   {"COGWRIGHTS_EMPTY", ""}}));
    EXPECT_EQ(set.Edition(), "STEAM");
    EXPECT_EQ(set.ServerAddress(), "https://example.test/dns");
    EXPECT_EQ(set.Key(), "abcde");
    EXPECT_TRUE(set.IsDevelopment());
    EXPECT_EQ(set.Value("STORE"), "https://store.test/?id=");
    // A variable set to nothing reads the same as one that is not set.
    EXPECT_FALSE(set.Value("EMPTY"));

    // The value counts, not just its presence: "0" leaves development off.
    EXPECT_FALSE(PlatformSettings(Environment::Fixed({{"COGWRIGHTS_DEV", "0"}})).IsDevelopment());
    for (const char* folder : {"/old/data", "/old/data/"}) // always a folder, however it is written
        EXPECT_EQ(PlatformSettings(Environment::Fixed({{"COGWRIGHTS_OLD_DATA_FOLDER", folder}})).OldDataFolder(),
                  "/old/data/");
    // The language comes from the system's own LANG, which carries no prefix.
    EXPECT_EQ(PlatformSettings(Environment::Fixed({{"LANG", "ko_KR.UTF-8"}})).Language(), "Korean");
}

// The first non-empty one of LC_ALL, LC_MESSAGES and LANG decides, even when it is only "C" and a
// later one names a language. Just the language code matters, in either case: territory, encoding
// and modifier are dropped, so "fr_FR@euro" gives French.
TEST(SystemLanguage, FromTheLocale) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        std::string language;
    };
    const Case cases[] = {
        {{}, "English"},
        {{{"LANG", "de_DE.UTF-8"}}, "German"},
        {{{"LANG", "pt_BR"}}, "Portuguese"},
        {{{"LANG", "sv"}}, "Swedish"},
        {{{"LANG", "ja_JP.eucJP"}}, "Japanese"},
        {{{"LANG", "zh_TW.UTF-8"}}, "Chinese"},
        {{{"LANG", "ko_KR.UTF-8"}}, "Korean"},
        {{{"LANG", "ru_RU.KOI8-R"}}, "Russian"},
        {{{"LANG", "fr_FR@euro"}}, "French"},
        {{{"LANG", "ES_es"}}, "Spanish"},
        {{{"LANG", "it_IT"}}, "Italian"},
        {{{"LANG", "nl_NL.UTF-8"}}, "English"}, // not one of the game's languages
        {{{"LANG", "C"}}, "English"},
        {{{"LANG", "POSIX"}}, "English"},
        {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "sv_SE"}}, "French"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "sv_SE"}}, "German"}, // empty counts as unset
        {{{"LC_MESSAGES", "it_IT"}, {"LANG", "sv_SE"}}, "Italian"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "English"},
    };
    for (const Case& c : cases) {
        std::ostringstream label;
        // Names the variables in a failure, since the cases have no titles of their own.
        for (const auto& [name, value] : c.env) label << name << "=" << value << " ";
        EXPECT_EQ(SystemLanguage(Environment::Fixed(c.env)), c.language) << label.str();
    }
}

TEST(Browser, OpensOnlyWebAddresses) {
    const std::pair<std::string_view, bool> cases[] = {
        {"https://example.test/support?app=x&lang=en", true},
        {"http://example.test", true},
        {"HTTPS://Example.test/", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n--x", false},
        {"example.test", false},
    };
    for (const auto& [address, accepted] : cases) EXPECT_EQ(Browser::IsWebAddress(address), accepted) << address;
}

// A stand-in opener that writes each argument it was given on its own line.
class SystemBrowserTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() / ("cw-browser-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder);
        _opener = _folder / "opener";
        // The script writes to "args.part" and renames it when done, so the file that
        // WaitForOutput looks for appears only once it is complete. The stream is a temporary,
        // closed at the end of this statement and so before the script is run.
        std::ofstream(_opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << Output().string()
                               << ".part\"\nmv \"" << Output().string() << ".part\" \"" << Output().string() << "\"\n";
        std::filesystem::permissions(_opener, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path Output() const { return _folder / "args"; }
    std::string WaitForOutput() const {
        // Waits at most 500 times 10 ms, five seconds. If the file never comes, the stream fails
        // to open and the result is an empty string, which fails the comparison instead of hanging
        // the test.
        for (int i = 0; i < 500 && !std::filesystem::exists(Output()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(Output());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path _folder, _opener;
};

TEST_F(SystemBrowserTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    SystemBrowser browser(_opener.string());
    // Full of characters a shell would act on. They must arrive unchanged and on one line, as an
    // address split into two arguments would print two.
    const std::string address = "https://example.test/?q=a;touch%20x&b=$(id)`id`'\"";
    ASSERT_TRUE(browser.Open(address));
    EXPECT_EQ(WaitForOutput(), address + "\n");

    // The opener exists here, so the refusal comes from the address.
    EXPECT_FALSE(browser.Open("file:///etc/passwd"));
    // The output can appear just before the script has exited, so Reap is repeated until the
    // finished process has been collected.
    for (int i = 0; i < 500 && browser.Running() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        browser.Reap();
    }
    EXPECT_EQ(browser.Running(), 0u);
}

TEST_F(SystemBrowserTest, AMissingOpenerFailsQuietly) {
    SystemBrowser browser((_folder / "no-such-opener").string());
    EXPECT_FALSE(browser.Open("https://example.test/"));
}

class RecordingBrowser : public Browser {
public:
    bool Open(std::string_view address) override {
        // Builds a string of its own, because the view may not outlive the call.
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

// The product id is percent-encoded before it joins the address: "&x=1" becomes "%26x%3D1" and
// stays part of the id. A store with an empty address returns false without calling the browser,
// which is why the list holds a single entry.
TEST(WebStore, OpensTheProductPage) {
    RecordingBrowser browser;
    WebStore store(browser, "https://store.test/details?id=");
    EXPECT_TRUE(store.OpenProductPage("com.example.game&x=1"));
    WebStore none(browser, "");
    EXPECT_FALSE(none.OpenProductPage("com.example.game"));
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://store.test/details?id=com.example.game%26x%3D1"});
}

TEST(Application, ScreenAndReachability) {
    Application app;
    app.KeepScreenAwake(true); // with no window up, only remembered
    EXPECT_TRUE(app.KeepsScreenAwake());

    app.SetInternetReachable(false);
    EXPECT_FALSE(app.IsInternetReachable());
    app.SetInternetReachable(true);
    EXPECT_TRUE(app.IsInternetReachable());
    // The amount differs from machine to machine, so only zero is ruled out.
    EXPECT_GT(Application::SystemMemoryMegabytes(), 0u);
}

} // namespace
} // namespace engine
