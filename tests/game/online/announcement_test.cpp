// The maker's announcement on the real chapter screen, served by the real game server from a picture in its
// data folder: it shows once nothing else is going on, comes again on the next visit while the player has
// not closed it, and never again once closed; a new picture is a new announcement.
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/online/information_popup.h"
#include "game/online/quillomar_information_downloader.h"
#include "game/screens/chapter_screen_fixture.h"
#include "online_fixture.h"
#include "support/game_server.h"

#include <fstream>

namespace game::testing {
namespace {

class AnnouncementTest : public testing_support::ChapterScreenTest {
protected:
    void SetUp() override {
        testing_support::ScreensTest::SetUp();
        Picture({0.8, 0.5, 0.15, 1});
    }
    /// Puts an announcement picture of one colour into the server's data folder.
    void Picture(const engine::Color& color) {
        engine::Image picture(320, 180);
        picture.Fill(color);
        std::filesystem::create_directories(server.DataFolder());
        std::ofstream(server.DataFolder() / "announcement.png", std::ios::binary) << picture.EncodePng();
    }
    /// Starts the game against the server and waits on its chapter screen until the feed has answered.
    void Visit() {
        BootToChapterScreen({{"COGWRIGHTS_SERVER", server.DiscoveryUrl()}});
        ASSERT_TRUE(RunFramesUntil(
            Game(), [] { return !QuillomarInformationDownloader::Instance().downloadUrl.empty(); }, 10));
        RunFramesUntil(
            Game(), [this] { return Popup() && Popup()->isOpen; }, 2);
        Game().RunSeconds(1); // grown in
    }
    static InformationPopup* Popup() {
        engine::SceneObject* object = engine::SceneObject::Find("InformationPopup");
        return object ? object->GetComponent<InformationPopup>() : nullptr;
    }

    testing_support::GameServer server;
};

TEST_F(AnnouncementTest, AnAnnouncementShowsUntilClosedAndThenNeverAgain) {
    Visit();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->isOpen);
    EXPECT_TRUE(PopupWindow::WindowIsOpen());
    ASSERT_TRUE(Popup()->informationImageRenderer->sprite.texture);
    EXPECT_EQ(Popup()->informationImageRenderer->sprite.texture->Width(), 320);
    const std::string address = QuillomarInformationDownloader::Instance().downloadUrl;
    EXPECT_TRUE(address.starts_with(server.ServerDns())) << address;

    Visit(); // left without closing it: it comes again
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popup()->isOpen);
    EXPECT_TRUE(Game().preferences().GetString(QuillomarInformationDownloader::lastDownloadUrlPPKey).empty());
    Click(*Popup()->closeButton);
    Game().RunSeconds(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(PopupWindow::CanBeOpenend());
    EXPECT_EQ(Game().preferences().GetString(QuillomarInformationDownloader::lastDownloadUrlPPKey), address);

    Visit(); // closed: never again
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->isOpen);
    EXPECT_TRUE(PopupWindow::CanBeOpenend());

    Picture({0.15, 0.5, 0.8, 1}); // a new announcement
    Visit();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->isOpen) << PopupWindow::windowsOpen << " " << InformationPopup::NoCurrentEvents() << " "
                                 << QuillomarInformationDownloader::Instance().downloadUrl << " "
                                 << bool(Popup()->informationImageRenderer->sprite.texture);
}

TEST_F(AnnouncementTest, AnAnnouncementThatComesWhileTheSideMenuIsOpenWaitsForItToClose) {
    BootToChapterScreen(); // no server: the picture is handed over as the downloader would
    OpenStrip();
    engine::Image picture(64, 36);
    picture.Fill({0.15, 0.8, 0.5, 1});
    Popup()->OnDownloadedNewInformation(engine::Texture::FromImage(picture));
    Game().RunSeconds(1);
    EXPECT_FALSE(Popup()->isOpen);
    Click(*Strip().menuFlap);
    Game().RunSeconds(1.5);
    EXPECT_TRUE(Popup()->isOpen);
}

} // namespace
} // namespace game::testing
