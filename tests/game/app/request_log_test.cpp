// The request log: only failures are written, a marker after every 50 entries, and each further 50 cut
// the oldest block at the first marker line, whatever the entries hold. And its viewer.
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/log_window.h"
#include "game/app/touch_listener.h"
#include "game/app/u_log.h"
#include "game/app/u_log_test.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {
namespace {

// Exercises the static ULog against a real file in a temporary data folder and compares that
// file's whole text, then opens the viewer through scripted pointer and key input. ULog's state
// outlives a single test, so it is reset before the engine is built and again after the engine is
// gone. Entries writes numbered failures, and Lines gives the text expected for the same range,
// which lets a test state exactly which block was cut.
class RequestLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ULog::Reset();
        engine::EngineOptions options = assets.ShippedAssetsOptions();
        auto input = std::make_unique<engine::ScriptedInputSource>();
        // The plain pointer is taken before the source is moved away. The engine owns the source
        // from then on, so script may be used only while the engine lives.
        script = input.get();
        options.input = std::move(input);
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    void TearDown() override {
        // The engine goes first, so that nothing it does while shutting down can change ULog after
        // the reset.
        engine.reset();
        ULog::Reset();
    }
    // A file that does not exist also reads as an empty string, so a test that cares about the
    // difference has to ask for the file itself.
    std::string File() {
        std::ifstream in(assets.DataFolder() / "ulogdata.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Both ends are included, and the true marks the entries as errors, without which nothing
    // would be written.
    void Entries(int from, int to) {
        for (int i = from; i <= to; ++i) ULog::Log("entry " + std::to_string(i), true);
    }
    // Holds no marker lines; the tests add "[M]" where they expect one.
    static std::string Lines(int from, int to) {
        std::string text;
        for (int i = from; i <= to; ++i) text += "entry " + std::to_string(i) + "\n";
        return text;
    }

    testing_support::TempAssets assets;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* script = nullptr;
};

TEST_F(RequestLogTest, OnlyFailedOrTimedOutRequestsAreWritten) {
    EXPECT_EQ(ULog::GetLatestEntries(), "No log entries yet!");
    const auto started = std::chrono::system_clock::now();
    // A request that succeeded in time does not even create the file.
    ULog::Log(started, "GetUserIdByName:anna", true, false, "");
    EXPECT_FALSE(std::filesystem::exists(assets.DataFolder() / "ulogdata.txt"));

    ULog::Log(started, "GetUserIdByName:anna", false, false, "[WWWError] no route");
    // This one succeeded but timed out, and the time-out alone is enough for it to be written.
    ULog::Log(started, "GetFriends:7", true, true, "");
    const std::string stamp = ULog::FormatTimeStamp(started);
    EXPECT_EQ(File(), stamp +
                          " | GetUserIdByName:anna | Result: False | Timed out: False | Error: [WWWError] no route\n" +
                          stamp + " | GetFriends:7 | Result: True | Timed out: True | Error: \n");
    EXPECT_EQ(ULog::GetLatestEntries(), File());
    EXPECT_EQ(ULog::lineCount, 2);
    EXPECT_EQ(ULog::path(), (assets.DataFolder() / "ulogdata.txt").string());
}

TEST_F(RequestLogTest, EveryFiftiethEntryMarksABlockAndTheOldestBlockIsCutAtTheFirstMarkerLine) {
    // An older run left a block behind; a user name and a server reply hold the marker's text and line breaks.
    std::ofstream(assets.DataFolder() / "ulogdata.txt") << "old 1\nold 2\n[M]\n";
    // Two entries, the awkward one and 4 to 50 make 50, so the first marker is due. The three
    // older lines do not count towards it, since the count began at zero with the reset.
    Entries(1, 2);
    ULog::Log("AddFriend:[M]x | Error: [ServerError] line one\r\nline two\n[M]\n", true);
    Entries(4, 50);
    // Each line break inside the entry, "\r\n" included, has become one space. The "[M]" it
    // carried therefore no longer stands on a line of its own and cannot be taken for a marker.
    EXPECT_EQ(File(), "old 1\nold 2\n[M]\n" + Lines(1, 2) +
                          "AddFriend:[M]x | Error: [ServerError] line one line two [M] \n" + Lines(4, 50) + "[M]\n");

    // The hundredth entry brings the second marker and with it a cut up to and including the first
    // marker line, which is the one from the older run.
    Entries(51, 100);
    EXPECT_EQ(File(), Lines(1, 2) + "AddFriend:[M]x | Error: [ServerError] line one line two [M] \n" + Lines(4, 50) +
                          "[M]\n" + Lines(51, 100) + "[M]\n")
        << "the older run's block goes first";
    // 100 counted entries less 50 for the cut, although the block that went held just two old
    // lines.
    EXPECT_EQ(ULog::lineCount, 50);
    Entries(101, 150);
    EXPECT_EQ(File(), Lines(51, 100) + "[M]\n" + Lines(101, 150) + "[M]\n");
    EXPECT_EQ(ULog::lineCount, 50);

    ULog::Log("fine", false);
    EXPECT_EQ(ULog::lineCount, 50) << "only errors are written";
}

TEST_F(RequestLogTest, AFileThatCannotBeWrittenIsAWarningAndCountsNothing) {
    // A folder under the log's name makes opening it as a file fail, whatever rights the test runs
    // with.
    std::filesystem::create_directories(assets.DataFolder() / "ulogdata.txt");
    Entries(1, 3);
    EXPECT_EQ(ULog::lineCount, 0);
    EXPECT_EQ(ULog::GetLatestEntries(), "");
}

TEST_F(RequestLogTest, TheViewerShowsTheLogOverTheSceneAndItsButtonClosesIt) {
    auto& camera = engine::SceneObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -200});
    auto& view = camera.AddComponent<engine::Camera>();
    view.projection = engine::ProjectionKind::Orthographic;
    view.orthographicSize = 384;
    view.nearClip = 0.05;
    camera.AddComponent<TouchListener>();
    // With an existing but empty file the viewer has an empty text to show, not the sentence for a
    // missing log.
    std::ofstream(assets.DataFolder() / "ulogdata.txt") << "";
    LogWindow::Show();
    engine->RunFrame();
    LogWindow* window = LogWindow::instance.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->log, "") << "an empty file shows nothing";
    LogWindow::Show();
    engine->RunFrame();
    EXPECT_EQ(LogWindow::instance.Get(), window) << "one viewer at a time";
    // While the viewer is open the camera stands at x = 5000, away from the scene; closing it must
    // bring the camera back, as checked below.
    EXPECT_EQ(camera.transform().Position(), engine::Vec3(5000, 0, -200));

    // The close button sits at the top right of the screen.
    ASSERT_TRUE(window->closeButton);
    const engine::Vec3 button = view.WorldToScreenPoint(window->closeButton->transform().Position());
    EXPECT_NEAR(button.x, 1280 - 44, 2);
    EXPECT_NEAR(button.y, 720 - 44, 2);
    // Screen points count y from the bottom and the scripted pointer counts it from the top, so a
    // button at about y = 676 is pressed at about 44.
    script->PointerDown(button.x, 720 - button.y);
    // Press and release go into separate frames, so the button sees one after the other.
    engine->RunFrame();
    script->PointerUp(button.x, 720 - button.y);
    engine->RunFrames(2);
    EXPECT_FALSE(LogWindow::instance);
    EXPECT_EQ(camera.transform().Position(), engine::Vec3(0, 0, -200));

    ULog::Log("GetFriends:7 | Error: none", true);
    LogWindow::Show();
    engine->RunFrame();
    ASSERT_TRUE(LogWindow::instance);
    EXPECT_EQ(LogWindow::instance->label->text, "GetFriends:7 | Error: none\n");
}

TEST_F(RequestLogTest, TheDevelopersKeysWriteEntriesAndOpenTheViewer) {
    engine::SceneObject::Create("Keys").AddComponent<uLogTest>();
    engine->RunFrame();
    script->Key("Space");
    engine->RunFrames(2);
    EXPECT_EQ(File(), "Log entry 1\n");
    script->Key("F");
    engine->RunFrames(2);
    // Entries 50 and 100 each bring a marker; the second one cuts entries 1 to 50 and takes 50 off
    // the count, and entry 101 then makes it 51.
    EXPECT_EQ(ULog::lineCount, 51) << "101 entries: two markers and one trim";
    EXPECT_TRUE(File().starts_with("Log entry 51\n"));
    EXPECT_TRUE(File().ends_with("Log entry 101\n"));
    script->Key("L");
    engine->RunFrames(2);
    EXPECT_TRUE(LogWindow::instance);
}

} // namespace
} // namespace game
