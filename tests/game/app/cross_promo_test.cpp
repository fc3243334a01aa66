// The cross-promotion button on the real chapter screen, against a small icon service on 127.0.0.1:
// no address, no button; a fetched icon shows it; a tap clicks, squashes it and opens the page; drags
// and drumming do not; the page's store requests are escaped and opened with no shell.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/base_components_settings.h"
#include "game/app/cross_promo.h"
#include "game/app/cross_promo_initializer.h"
#include "game/app/game_start.h"
#include "game/app/in_app_browser.h"
#include "game/app/in_app_browser_communcation.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/touch_listener.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/loopback_server.h"
#include "support/temp_assets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace game {
namespace {

/// Writes down what it was asked to open.
class RecordingBrowser : public engine::Browser {
public:
    // Reports success without opening anything, so the game carries on as if the page were
    // showing.
    bool Open(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

/// An in-app browser whose page the test speaks for.
class ScriptedPage : public InAppBrowser {
public:
    // Keeps the address and, of the options, only the title. The test then plays the page's part
    // by raising messageFromPage.
    bool Open(std::string_view url, const Options& options) override {
        pages.emplace_back(url);
        title = options.pageTitle;
        return true;
    }
    void RunScript(std::string_view script) override { scripts.emplace_back(script); }
    std::vector<std::string> pages, scripts;
    std::string title;
};

// One icon server serves the whole suite, while each Boot makes a new engine with scripted input
// and a recording browser. The static fields are shared with the server's handler and are guarded
// by mutex; the other fields belong to a single test.
class CrossPromoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new testing_support::LoopbackServer;
        server->Get("/icon", [](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a thread of the server, so what it reads and records is locked.
            // It answers with whatever status and icon the test has set by then.
            std::lock_guard lock(mutex);
            asked.push_back(request.get_param_value("app"));
            response.status = status;
            response.set_content(icon, "image/png");
        });
        port = server->Start();
    }
    static void TearDownTestSuite() { delete server; }
    void SetUp() override {
        std::lock_guard lock(mutex);
        asked.clear();
        status = 200;
        icon = Icon(64, 64);
    }
    // Forgets the game's static objects while the engine still exists, then destroys the engine.
    // Some tests call this themselves to boot a second time, so it has to bear running twice in a
    // row. It leaves asked alone; only SetUp empties that.
    void TearDown() override {
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        engine.reset();
        BaseComponentsSettings::Reset();
        InAppBrowser::SetCurrent(nullptr);
    }

    static std::string Icon(int width, int height) {
        engine::Image image(width, height);
        // Gives the picture a varied pattern; the cast wraps at 256, so index 37 gives 259, stored
        // as 3.
        for (size_t i = 0; i < image.Pixels().size(); ++i) image.Pixels()[i] = uint8_t(i * 7);
        return image.EncodePng();
    }
    static std::string Service() { return fmt::format("http://127.0.0.1:{}", port); }

    /// Boots the real game with these settings and runs it to the chapter screen.
    void Boot(std::map<std::string, std::string, std::less<>> settings) {
        auto input = std::make_unique<engine::ScriptedInputSource>();
        // The engine takes ownership of the input below, so this plain pointer is what the test
        // steers it by. It is valid only until the engine is reset.
        script = input.get();
        engine::EngineOptions options = data.ShippedAssetsOptions();
        options.input = std::move(input);
        options.browser = browser;
        options.environment = engine::Environment::Fixed(std::move(settings));
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->application().SetInternetReachable(true);
        // Subscribed before the game starts, so heard also collects sounds made during the boot.
        // Tests therefore search it for a name instead of comparing the whole list.
        engine->audio().clipStarted.Subscribe([this](const engine::AudioClip& clip) { heard.push_back(clip.Name()); });
        StartGame(*engine);
        // Gives up after 600 frames, so a boot that hangs becomes a failure instead of an endless
        // loop.
        for (int frame = 0; frame < 60 * 10 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++frame)
            engine->RunFrame();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
    }
    // Looked up afresh on each call, because every Boot builds another button. Gives null when the
    // object does not exist.
    CrossPromo* Button() {
        engine::SceneObject* button = engine::SceneObject::Find("/CrossPromo/CrossPromoButton/cpButton");
        return button ? button->GetComponent<CrossPromo>() : nullptr;
    }
    /// Runs frames, in real time too, until the icon request has been answered.
    void AwaitIcon() {
        // The answer comes from another thread in real time, which engine frames alone do not wait
        // for, hence the wall clock and the short sleep. After 5 seconds it returns without
        // failing, and the caller's own checks have to notice. The button must exist.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Button()->IsRoutineRunning("LoadIcon") && std::chrono::steady_clock::now() < end) {
            engine->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine->RunFrame();
    }
    /// The button's middle in script pixels (from the top left).
    engine::Vec2 ButtonOnScreen() {
        const engine::Vec3 point = engine::Camera::Main()->WorldToScreenPoint(Button()->transform().Position());
        // Screen points count y from the bottom and the script from the top of a 720 pixel high
        // screen, so 100 becomes 620.
        return {point.x, 720 - point.y};
    }
    // The press gets a frame of its own; the move and the release share the next one. Giving two
    // different points makes it a slip or a drag.
    void Tap(engine::Vec2 at, engine::Vec2 releaseAt) {
        script->PointerDown(at.x, at.y);
        engine->RunFrame();
        script->PointerMove(releaseAt.x, releaseAt.y);
        script->PointerUp(releaseAt.x, releaseAt.y);
        engine->RunFrames(2);
    }

    static inline testing_support::LoopbackServer* server = nullptr;
    static inline int port = 0;
    static inline std::mutex mutex;
    static inline std::vector<std::string> asked;
    static inline int status = 200;
    static inline std::string icon;

    // Declared before the engine, so that it is destroyed after it.
    testing_support::TempAssets data;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* script = nullptr;
    std::vector<std::string> heard;
};

TEST_F(CrossPromoTest, WithoutAnAddressThereIsNothingToFetchAndNoButton) {
    Boot({});
    ASSERT_NE(Button(), nullptr) << "the start-up makes the button's object";
    // Gives an unwanted request time to arrive before asked is checked.
    engine->RunSeconds(1);
    EXPECT_FALSE(Button()->IsShown());
    EXPECT_FALSE(Button()->GetComponent<engine::SpriteRenderer>()->IsEnabled());
    std::lock_guard lock(mutex);
    EXPECT_TRUE(asked.empty());
}

TEST_F(CrossPromoTest, AFetchedIconShowsTheButtonAndATapOpensThePageOnce) {
    Boot({{"COGWRIGHTS_CROSS_PROMO", Service()}});
    AwaitIcon();
    {
        std::lock_guard lock(mutex);
        // Comparing the whole list also proves that there was only one request.
        EXPECT_EQ(asked, std::vector<std::string>{"G0001_cogwrights_android"});
    }
    CrossPromo& button = *Button();
    ASSERT_TRUE(button.IsShown());
    int listeners = 0;
    for (engine::Component* component : engine::World::Current().AllComponents())
        listeners += dynamic_cast<TouchListener*>(component) != nullptr;
    EXPECT_EQ(listeners, 1) << "the app root's listener serves the button too: one tap, one click";
    // The served picture is 64 wide, so this is the fetched icon and not some default sprite.
    EXPECT_EQ(button.GetComponent<engine::SpriteRenderer>()->sprite.texture->Width(), 64);
    EXPECT_EQ(button.PageAddress(), Service() + "/?app=G0001_cogwrights_android");
    // Bottom right, inside the screen.
    const engine::Vec2 at = ButtonOnScreen();
    // On a screen of 1280 by 720 this is the corner of 180 by 180 pixels.
    EXPECT_GT(at.x, 1100);
    EXPECT_LT(at.x, 1280);
    EXPECT_GT(at.y, 540);
    EXPECT_LT(at.y, 720);

    // The release lies 5 pixels from the press, a slip that still has to count as a tap.
    Tap(at, at + engine::Vec2(4, 3));
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Click"), heard.end()) << "the click sounds at once";
    EXPECT_TRUE(browser->opened.empty()) << "the page waits for the click and the squash";
    engine->RunSeconds(0.5);
    EXPECT_EQ(browser->opened, std::vector<std::string>{button.PageAddress()});

    // This tap comes about half a second after the first and is ignored. The next one, some 2.5
    // seconds after the first, is past the pause and opens the page again.
    Tap(at, at);
    engine->RunSeconds(1);
    EXPECT_EQ(browser->opened.size(), 1u) << "a second tap within 2 s does nothing";
    engine->RunSeconds(1);
    Tap(at, at);
    engine->RunSeconds(1);
    EXPECT_EQ(browser->opened.size(), 2u);

    // Outlasts the 2 second pause, so that only the drag can explain why no page opens.
    engine->RunSeconds(2.5);
    Tap(at, {at.x - 200, at.y});
    engine->RunSeconds(1);
    EXPECT_EQ(browser->opened.size(), 2u) << "a drag off the button is no tap";

    // Set by hand, since frame steps would hardly land on exactly 0; this pins down that 0 itself
    // already allows a click.
    button._timeUntilNextAllowedClick = 0;
    Tap(at, at);
    engine->RunSeconds(1);
    EXPECT_EQ(browser->opened.size(), 3u) << "a timer run down to exactly 0 lets the tap through";

    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(asked.size(), 1u) << "an icon is fresh for a day";
    }
    // On another screen the button hides, and shows again on the way back without fetching again.
    SceneTransitionManager::Instance().GoToMap(1);
    engine->RunSeconds(1);
    EXPECT_FALSE(button.IsShown());
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    engine->RunSeconds(1);
    EXPECT_TRUE(button.IsShown());
}

TEST_F(CrossPromoTest, AFailedOrBrokenIconLeavesTheButtonHiddenUntilAFetchWorks) {
    struct Case {
        int status;
        std::string body;
        const char* what;
    };
    // Each case isolates one reason. The 404 comes with a good picture, so only the status can
    // cause the refusal, and the last picture decodes well and differs from an accepted icon only
    // in its 8 by 32 size.
    for (const Case& c : {Case{404, Icon(64, 64), "an error status"}, Case{200, "", "no picture"},
                          Case{200, "not a picture", "bytes that do not decode"},
                          Case{200, Icon(8, 32), "the stand-in for a broken picture"}}) {
        SCOPED_TRACE(c.what);
        {
            // The lock ends with this block. Held any longer it would block the handler, and
            // AwaitIcon would run into its time limit.
            std::lock_guard lock(mutex);
            status = c.status;
            icon = c.body;
        }
        // The address ends in a slash here and in no other test; the request must reach /icon
        // either way.
        Boot({{"COGWRIGHTS_CROSS_PROMO", Service() + "/"}});
        AwaitIcon();
        EXPECT_FALSE(Button()->IsShown());
        EXPECT_FALSE(Button()->contentLoaded);
        {
            std::lock_guard lock(mutex);
            status = 200;
            icon = Icon(48, 48);
        }
        // A failed fetch does not count as fresh for a day, so activating the button asks the
        // service again at once.
        Button()->Activate();
        AwaitIcon();
        EXPECT_TRUE(Button()->IsShown()) << "the next activation tries again";
        // Clears away this boot before the next case starts another. The fixture calls it once
        // more after the last case.
        TearDown();
    }
}

TEST_F(CrossPromoTest, ThePagesStoreRequestsAreEscapedAndOpenedWithoutAShell) {
    auto owned = std::make_unique<ScriptedPage>();
    // Taken before the ownership moves to InAppBrowser. The reference holds until TearDown sets
    // the current browser to null.
    ScriptedPage& page = *owned;
    InAppBrowser::SetCurrent(std::move(owned));
    Boot({{"COGWRIGHTS_CROSS_PROMO", Service()}});
    AwaitIcon();
    Tap(ButtonOnScreen(), ButtonOnScreen());
    engine->RunSeconds(1);
    ASSERT_EQ(page.pages.size(), 1u);
    EXPECT_EQ(page.title, "Quillomar");

    // This message is answered with a script run in the page and opens no address.
    page.messageFromPage.Raise("checknative");
    EXPECT_EQ(page.scripts, std::vector<std::string>{"SetNativeToTrue()"});
    page.messageFromPage.Raise("google=com.toys.blocks");
    // Characters with a meaning in an address are percent-encoded, such as & to %26, = to %3D and
    // # to %23, so the whole text remains the value of id.
    page.messageFromPage.Raise("google=x&y=1; rm -rf ~ #");
    page.messageFromPage.Raise("amazon=");
    page.messageFromPage.Raise("amazon=B00/../../evil");
    // The prefix is matched with its case, so this opens nothing, and neither does a message of
    // another form.
    page.messageFromPage.Raise("Google=nope");
    page.messageFromPage.Raise("hello");
    EXPECT_EQ(browser->opened, (std::vector<std::string>{
                                   "https://play.google.com/store/apps/details?id=com.toys.blocks",
                                   "https://play.google.com/store/apps/details?id=x%26y%3D1%3B%20rm%20-rf%20~%20%23",
                                   "https://www.amazon.com/gp/mas/dl/android?p=",
                                   "https://www.amazon.com/gp/mas/dl/android?p=B00%2F..%2F..%2Fevil",
                               }));
}

TEST_F(CrossPromoTest, EditionsNameTheAppAndSomeShowNoButtonAtAll) {
    Boot({{"COGWRIGHTS_EDITION", "AMAZON"}, {"COGWRIGHTS_CROSS_PROMO", Service()}});
    AwaitIcon();
    EXPECT_EQ(CrossPromo::AppName(), "G0001AMAZON_cogwrights");
    {
        std::lock_guard lock(mutex);
        // The edition's name follows G0001, and the request adds the platform at the end.
        EXPECT_EQ(asked, std::vector<std::string>{"G0001AMAZON_cogwrights_android"});
    }
    // The list of requests survives this call, so the final count of 1 covers both boots.
    TearDown();
    Boot({{"COGWRIGHTS_EDITION", "MARVELIN"}, {"COGWRIGHTS_CROSS_PROMO", Service()}});
    EXPECT_EQ(engine::SceneObject::Find("CrossPromo"), nullptr);
    // A scene may still make one; it never shows.
    engine::SceneObject::Create("Initializer").AddComponent<CrossPromoInitializer>();
    engine::SceneObject::Create("Initializer").AddComponent<CrossPromoInitializer>();
    engine->RunFrame();
    ASSERT_NE(Button(), nullptr);
    AwaitIcon();
    EXPECT_FALSE(Button()->IsShown());
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(asked.size(), 1u) << "one button for the two initializers, and only the Amazon one asked";
    }

    EXPECT_EQ(CrossPromo::ViewportX(1280, 720), 1);
    // At a height of 1000, 16:9 is 1777.78 wide, which leaves 222.22 over, or 111.11 on each side.
    // That is 0.0556 of the width of 2000, so x is about 0.9444; a 16:9 screen has nothing over
    // and gives 1.
    EXPECT_NEAR(CrossPromo::ViewportX(2000, 1000), 1 - (2000 - 1777.7777) / 4000, 1e-6);
}

} // namespace
} // namespace game
