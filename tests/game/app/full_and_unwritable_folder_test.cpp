// Saving into a data folder that is full, or that may not be written: the old files survive whole, each
// failure is logged with the file and the reason, the player is told that the invention was not saved (and
// never that it was), and once the folder takes writes again nothing of the play in between is lost.
//
// A full disk is made with the file size limit, which stops root as well; an unwritable folder by its
// permissions, with root's power to ignore them set aside for the while.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_function_menu.h"
#include "game/editor/invention_menu.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"
#include "game/progress/chapter_progress_data.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::SceneObject;

enum class Blocking { Full, Unwritable };

/// While it lives, the data folder takes no writes: as a full disk does, or as a folder without the
/// permission. The file size limit and the permission are the process's own and stop root too: root's
/// right to write anywhere is taken out of the effective set for the while.
class BlockedFolder {
public:
    BlockedFolder(Blocking how, const std::filesystem::path& folder) : _how(how), _folder(folder) {
        if (how == Blocking::Full) {
            _oldSignal = signal(SIGXFSZ, SIG_IGN); // a write past the limit fails as a full disk's does
            getrlimit(RLIMIT_FSIZE, &_oldLimit);
            rlimit none = _oldLimit;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        } else {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                if (entry.is_directory()) _folders.push_back(entry.path());
            _folders.push_back(folder);
            for (const auto& f : _folders) chmod(f.c_str(), 0500);
            SetOverride(false);
        }
    }
    ~BlockedFolder() {
        if (_how == Blocking::Full) {
            setrlimit(RLIMIT_FSIZE, &_oldLimit);
            signal(SIGXFSZ, _oldSignal);
        } else {
            SetOverride(true);
            for (const auto& f : _folders) chmod(f.c_str(), 0700);
        }
    }
    BlockedFolder(const BlockedFolder&) = delete;
    BlockedFolder& operator=(const BlockedFolder&) = delete;

    /// Whether a file can be made in the folder right now, tried by hand.
    bool Writable() const {
        const std::filesystem::path probe = _folder / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return false;
        const bool wrote = ::write(fd, "x", 1) == 1;
        ::close(fd);
        ::unlink(probe.c_str());
        return wrote;
    }

private:
    /// Raises or drops the power to write past permissions in this thread's effective capabilities.
    static void SetOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        const unsigned bit = 1u << CAP_DAC_OVERRIDE;
        if (on)
            data[0].effective |= data[0].permitted & bit;
        else
            data[0].effective &= ~bit;
        syscall(SYS_capset, &header, data);
    }

    Blocking _how;
    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _folders;
    rlimit _oldLimit{};
    sighandler_t _oldSignal = SIG_DFL;
};

/// A ball and a box; the second version has the ball moved.
constexpr const char* OLD_INVENTION =
    "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(0,1,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S][A]:[ID]:1:[ID]:[A]:[I]"
    "[I]:[D]:1:[D][N]:CardboardBox:[N][P]:(3,-2.8,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S][A]:[ID]:2:[ID]:[A]:"
    "[I][Q]::[Q][BG]:BgHills:[BG]";

class BlockedFolderTest : public ::testing::TestWithParam<Blocking> {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(text);
        });
        Boot();
    }
    void TearDown() override {
        blocked.reset();
        engine.reset();
        testing_support::ForgetGame();
        InventionFunctionMenu::instance = nullptr;
        engine::Log::SetSink(_sink);
    }
    void Boot() {
        engine.reset();
        testing_support::ForgetGame();
        engine::test::SharedDevice(); // thumbnails are drawn
        engine = testing_support::GameEngine(temp, pointer);
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        SceneTransitionManager::ComeAlive();
        testing_support::HeroesAlreadyIntroduced();
    }
    void Block() {
        blocked.emplace(GetParam(), temp.DataFolder());
        ASSERT_FALSE(blocked->Writable()) << "the folder still takes writes";
        complaints.clear();
    }
    void Unblock() { blocked.reset(); }
    std::optional<std::string> File(const std::string& name) const { return engine->files().Read(name); }
    bool Complained(const std::string& about) const {
        for (const std::string& line : complaints)
            if (line.find(about) != std::string::npos) return true;
        return false;
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
    std::optional<BlockedFolder> blocked;
    std::vector<std::string> complaints;

private:
    engine::Log::Sink _sink;
};

INSTANTIATE_TEST_SUITE_P(Folders, BlockedFolderTest, ::testing::Values(Blocking::Full, Blocking::Unwritable),
                         [](const auto& info) { return info.param == Blocking::Full ? "Full" : "Unwritable"; });

TEST_P(BlockedFolderTest, AnInventionThatCannotBeSavedIsReportedAndKeepsTheOldSlot) {
    // The invention was saved once, with its picture.
    ASSERT_TRUE(StorageControl::SaveStringToDisc("1", OLD_INVENTION));
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    flow.GoToEditCustomLevel("1");
    for (int i = 0; i < 600 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
        engine->RunFrame();
    engine->RunSeconds(1);
    ASSERT_NE(InventionFunctionMenu::instance, nullptr);
    ASSERT_TRUE(InventionFunctionMenu::instance->ButtonFunctionSaveLevel(false));
    engine->RunSeconds(1);
    const std::optional<std::string> oldPicture = File("Thumbnails/1.jpg");
    ASSERT_TRUE(oldPicture);
    ASSERT_EQ(File("1.txt"), OLD_INVENTION);

    // The ball moves, and the save fails.
    ASSERT_GT(InventionController::inventionPartsParent()->ChildCount(), 0u);
    InventionController::inventionPartsParent()->Child(0).SetPosition({-4, 2, 0});
    Block();
    EXPECT_FALSE(InventionFunctionMenu::instance->ButtonFunctionSaveLevel(true));
    engine->RunSeconds(1);
    ASSERT_TRUE(MessagePopup::IsOpen());
    EXPECT_EQ(MessagePopup::Instance->msg, Localizations::GetInventionSaveFailedMessage());
    EXPECT_EQ(SceneObject::Find("SaveMessage(Clone)"), nullptr) << "a failed save claims success";
    EXPECT_EQ(SceneObject::Find("LoadingIndicatorFadePlane"), nullptr);
    EXPECT_TRUE(Complained("1.txt")) << "the log does not say which file failed";
    Unblock();
    EXPECT_EQ(File("1.txt"), OLD_INVENTION);
    EXPECT_EQ(File("Thumbnails/1.jpg"), oldPicture);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.DataFolder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".cw-write-")) << "left behind: " << entry.path();

    // With room again, the same press saves, and says so.
    SceneObject::Destroy(&MessagePopup::Instance->object());
    engine->RunSeconds(1);
    EXPECT_TRUE(InventionFunctionMenu::instance->ButtonFunctionSaveLevel(true));
    engine->RunSeconds(1);
    EXPECT_NE(SceneObject::Find("SaveMessage(Clone)"), nullptr);
    EXPECT_NE(File("1.txt"), OLD_INVENTION);
    EXPECT_NE(File("Thumbnails/1.jpg"), oldPicture);
}

TEST_P(BlockedFolderTest, ProgressAndSettingsThatCannotBeWrittenKeepTheOldFilesAndAreWrittenLater) {
    ProgressManager::ReportLevelProgress(1, 2, 2, "Level01_02");
    engine::Preferences& prefs = engine->preferences();
    prefs.SetInt("SoundOn", 1);
    ASSERT_TRUE(prefs.Save());
    const std::optional<std::string> oldRecord = File(ChapterProgressData::FileName(1));
    const std::optional<std::string> oldPrefs = File("preferences.json");
    ASSERT_TRUE(oldRecord && oldPrefs);

    // A level won and a setting changed while nothing can be written.
    Block();
    EXPECT_EQ(ProgressManager::ReportLevelProgress(1, 3, 3, "Level01_03"), 3);
    prefs.SetInt("SoundOn", 0);
    EXPECT_FALSE(prefs.Save());
    engine->RunSeconds(3); // the settings are tried again meanwhile
    EXPECT_TRUE(Complained(ChapterProgressData::FileName(1)));
    EXPECT_TRUE(Complained("preferences.json"));
    Unblock();
    EXPECT_EQ(File(ChapterProgressData::FileName(1)), oldRecord);
    EXPECT_EQ(File("preferences.json"), oldPrefs);

    // With room again, the player goes on to the chapter's map and closes the game; the next start finds
    // both.
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    flow.GoToMap(1);
    for (int i = 0; i < 600 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
        engine->RunFrame();
    engine->RunSeconds(1);
    Boot();
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 3), 3);
    EXPECT_EQ(ProgressManager::GetStarResultForLevel(1, 2), 2);
    EXPECT_EQ(engine->preferences().GetInt("SoundOn", -1), 0);
}

} // namespace
} // namespace game
