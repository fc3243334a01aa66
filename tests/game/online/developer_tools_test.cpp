// The developer's network tools: the prober that tells whether the network is there, the holder of the
// real-time connector, the listing of the data folder, and the chat mock-up.
#include "engine/scene/scene_object.h"
#include "game/online/network_manager.h"
#include "game/online/phpsql_debug_gui.h"
#include "game/online/ping_connection.h"
#include "game/online/print_save_files.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

using DeveloperToolsTest = OnlineTest;

// Drives each tool directly in a running game. The flag is static and may hold a value from
// earlier, so it is cleared before the prober exists, and cleared again by hand to make the next
// ping visible: it stays false for PING_INTERVAL - 1 seconds and turns true after the last one.
TEST_F(DeveloperToolsTest, TheProberSaysYesOnceTheServerCanBeReached) {
    PingConnection::hasConneciton = false;
    engine::SceneObject::Create("Prober").AddComponent<PingConnection>();
    ASSERT_TRUE(RunUntil([] { return PingConnection::hasConneciton; }));
    PingConnection::hasConneciton = false;
    game->RunSeconds(PingConnection::PING_INTERVAL - 1); // no ping while the last one answered
    EXPECT_FALSE(PingConnection::hasConneciton);
    game->RunSeconds(1);
    ASSERT_TRUE(RunUntil([] { return PingConnection::hasConneciton; }));
}

TEST_F(DeveloperToolsTest, TheHolderKeepsOneConnectorAndTakesItAlong) {
    engine::SceneObject& holder = engine::SceneObject::Create("Network");
    NetworkManager& network = holder.AddComponent<NetworkManager>();
    // The first call makes the connector, the second must keep it; a replacement would show as
    // another pointer.
    network.RandomConnectWithPhoton();
    engine::SceneObject* connector = network.photonConnection.Get();
    ASSERT_NE(connector, nullptr);
    network.RandomConnectWithPhoton();
    EXPECT_EQ(network.photonConnection.Get(), connector);
    // The Ref turns false once its object is destroyed, which the raw pointer could not tell. The
    // frame after Destroy lets the destruction reach the connector.
    const engine::Ref<engine::SceneObject> made(connector);
    engine::SceneObject::Destroy(&holder);
    game->RunFrame();
    EXPECT_FALSE(made);
}

TEST_F(DeveloperToolsTest, TheListingNamesFoldersThenFiles) {
    // Writing Thumbnails/3.jpg also makes its folder, the one directory listed. The text is
    // compared only up to "Files: ", so the number of files is left open.
    game->files().Write("3.txt", "x");
    game->files().Write("Thumbnails/3.jpg", "x");
    const std::string root = game->files().Root().string();
    EXPECT_EQ(PrintSaveFiles::FilesAt(root).substr(0, PrintSaveFiles::FilesAt(root).find("Files: ")),
              "----CONTENTS AT " + root + "\nDirectories: 1\n" + root + "/Thumbnails\n");
    EXPECT_NE(PrintSaveFiles::FilesAt(root).find(root + "/3.txt\n"), std::string::npos);
}

TEST_F(DeveloperToolsTest, TheChatMockUpNeedsBothNamesAndSendsOnlyWhatWasTyped) {
    PHPSQL_DebugGui& chat = engine::SceneObject::Create("Chat").AddComponent<PHPSQL_DebugGui>();
    game->RunFrame();
    EXPECT_TRUE(chat.history.empty());
    // With a = 0.03 of the width, from the top left: the name fields right of the middle, the button below.
    const double a = 0.03 * 1280;
    // The GUI is drawn anew on each OnGui call, so press and release each need a frame and a pass
    // of their own. Text is typed after the release, when the field has been clicked.
    auto press = [&](double x, double y, std::string_view typed = "") {
        input->PointerDown(x, y);
        game->RunFrame();
        chat.OnGui();
        input->PointerUp(x, y);
        if (!typed.empty()) input->Type(typed);
        game->RunFrame();
        chat.OnGui();
    };
    // a is 38.4 pixels, so the button is pressed at 360 + 124.8 = 484.8 from the top.
    const double chatButtonY = 360 + 3.25 * a;
    press(640 + a, 360 - 2.75 * a, "ann"); // your name
    press(640, chatButtonY);
    EXPECT_FALSE(chat.hasAName) << "the buddy's name is missing";
    press(640 + a, 360 + 0.25 * a, "bob");
    press(640, chatButtonY);
    ASSERT_TRUE(chat.hasAName);
    EXPECT_EQ(chat.yourName, "ann");

    // In pixels this is 1280 - 211.2 = 1068.8 across and 720 - 86.4 = 633.6 down.
    const double sendX = 1280 - 5.5 * a, sendY = 720 - 2.25 * a;
    press(sendX, sendY);
    EXPECT_TRUE(chat.history.empty()) << "an empty line sends nothing";
    press(640, 720 - 2.25 * a, "hello");
    press(sendX, sendY);
    // Each line is put behind a line break, so even the first one starts with it.
    EXPECT_EQ(chat.history, "\nann: hello");
    EXPECT_TRUE(chat.textFieldString.empty());
    EXPECT_EQ(chat.scrollPosition, PHPSQL_DebugGui::HISTORY_AT_END);

    press(1280 - 6 * a, 2.25 * a); // disconnect
    EXPECT_FALSE(chat.hasAName);
    EXPECT_TRUE(chat.history.empty() && chat.yourName.empty() && chat.buddyName.empty());
}

} // namespace
} // namespace game::testing
