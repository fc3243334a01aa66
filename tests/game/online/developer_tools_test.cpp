// The developer's network tools: the prober that tells whether the network is there, the holder of the
// real-time connector, and the listing of the data folder.
#include "engine/scene/scene_object.h"
#include "game/online/network_manager.h"
#include "game/online/ping_connection.h"
#include "game/online/print_save_files.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

using DeveloperToolsTest = OnlineTest;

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
    network.RandomConnectWithPhoton();
    engine::SceneObject* connector = network.photonConnection.Get();
    ASSERT_NE(connector, nullptr);
    network.RandomConnectWithPhoton();
    EXPECT_EQ(network.photonConnection.Get(), connector);
    const engine::Ref<engine::SceneObject> made(connector);
    engine::SceneObject::Destroy(&holder);
    game->RunFrame();
    EXPECT_FALSE(made);
}

TEST_F(DeveloperToolsTest, TheListingNamesFoldersThenFiles) {
    game->files().Write("3.txt", "x");
    game->files().Write("Thumbnails/3.jpg", "x");
    const std::string root = game->files().Root().string();
    EXPECT_EQ(PrintSaveFiles::FilesAt(root).substr(0, PrintSaveFiles::FilesAt(root).find("Files: ")),
              "----CONTENTS AT " + root + "\nDirectories: 1\n" + root + "/Thumbnails\n");
    EXPECT_NE(PrintSaveFiles::FilesAt(root).find(root + "/3.txt\n"), std::string::npos);
}

} // namespace
} // namespace game::testing
