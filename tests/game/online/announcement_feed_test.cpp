// The announcement feed as the downloader reads it from a scripted server: the address is taken without
// the blanks around it and fetched only when the player has not closed it; what is empty, broken or not a
// picture shows nothing.
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences.h"
#include "game/online/quillomar_information_downloader.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

// Scripts the server's two replies, the feed and the picture, and lets Fetch play one visit of the
// chapter screen against them. A visit throws away the last downloader, subscribes to a new one
// and reports whether a texture came. The preferences outlive the downloader, so an address stored
// on one visit decides what the next one fetches.
class AnnouncementFeedTest : public OnlineTest {
protected:
    /// A new downloader, as a visit of the chapter screen makes; true when it raised a picture.
    bool Fetch() {
        // The frame lets the destruction take hold, so that Instance() below makes a new
        // downloader instead of handing back the old one.
        if (QuillomarInformationDownloader::InstanceExists()) {
            engine::SceneObject::Destroy(&QuillomarInformationDownloader::Instance().object());
            game->RunFrame();
        }
        bool raised = false;
        QuillomarInformationDownloader& downloader = QuillomarInformationDownloader::Instance();
        // Subscribed before the first frame runs, so that no picture is missed; a null texture
        // counts as nothing raised.
        downloader.onDownloadedNewContent.Subscribe(
            [&raised](std::shared_ptr<engine::Texture> picture) { raised = picture != nullptr; });
        game->RunFrame();
        Settle();
        // The picture can only be asked for once the feed has answered, hence a second round of
        // frames and settling.
        game->RunFrames(2);
        Settle();
        return raised;
    }
    std::string Picture() const {
        engine::Image picture(40, 20);
        picture.Fill({0.2, 0.6, 0.9, 1});
        return picture.EncodePng();
    }
};

TEST_F(AnnouncementFeedTest, AnAddressIsFetchedOnlyWhileThePlayerHasNotClosedIt) {
    const std::string address = server.Address() + "/cogwrights/announcement/news.png";
    // The blanks and the line end are there to be cut off: downloadUrl must equal the bare address
    // further down.
    server.Answer("announcements.php", "  " + address + "\r\n");
    server.Answer("news.png", Picture());
    EXPECT_TRUE(Fetch());
    const SeenRequest asked = server.Seen("announcements.php").at(0);
    EXPECT_EQ(asked.form.at("appName"), "G0001_cogwrights");
    EXPECT_EQ(asked.form.at("appsuffix"), "none");
    EXPECT_EQ(asked.form.at("isFreeVersion"), "0");
    EXPECT_EQ(QuillomarInformationDownloader::Instance().downloadUrl, address);

    QuillomarInformationDownloader::Instance().OnShowedNewInformation();
    EXPECT_EQ(game->preferences().GetString(QuillomarInformationDownloader::lastDownloadUrlPPKey), address);
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(server.Count("news.png"), 1u) << "a closed announcement is not even fetched";
}

TEST_F(AnnouncementFeedTest, NothingShowsForAnEmptyFeedOrABrokenPicture) {
    struct Case {
        const char* what;
        ScriptedReply feed, picture;
    };
    const std::string address = server.Address() + "/cogwrights/announcement/news.png";
    // Each case spoils one thing and leaves the rest good. The failing feed still carries a valid
    // address, so only its status 500 can stop the fetch.
    const Case cases[] = {
        {"no announcement", {200, ""}, {200, Picture()}},
        {"the feed fails", {500, address}, {200, Picture()}},
        {"the picture is missing", {200, address}, {404, ""}},
        {"the picture is no picture", {200, address}, {200, "<html>"}},
        {"the decoder's stand-in size",
         {200, address},
         {200,
          [] {
              // A valid PNG that decodes, so its 8 by 8 size is what must turn it down; the 40 by
              // 20 of Picture() passes.
              engine::Image tiny(8, 8);
              tiny.Fill({1, 0, 1, 1});
              return tiny.EncodePng();
          }()}},
    };
    for (const Case& c : cases) {
        server.Answer("announcements.php", c.feed.body, c.feed.status);
        server.Answer("news.png", c.picture.body, c.picture.status);
        EXPECT_FALSE(Fetch()) << c.what;
        // A picture that never showed must not be remembered as closed, or a mended one at the
        // same address would be skipped.
        EXPECT_TRUE(game->preferences().GetString(QuillomarInformationDownloader::lastDownloadUrlPPKey).empty())
            << c.what;
    }
}

} // namespace
} // namespace game::testing
