#pragma once
/// Asks the announcement feed for the maker's current announcement and fetches its picture, but only when
/// the player has not closed that one before.
///
///     QuillomarInformationDownloader::Instance().onDownloadedNewContent.Subscribe(this,
///     &InformationPopup::OnDownloadedNewInformation);
///     ...
///     QuillomarInformationDownloader::Instance().OnShowedNewInformation();   // the player closed it
///
/// The feed answers with the picture's address, or nothing when there is no announcement. Every failure
/// ends the attempt quietly; the player sees nothing and nothing is stored. The feed lives beside the game
/// server: the platform setting `COGWRIGHTS_ANNOUNCEMENT_URL` names it, else it is the discovery address's
/// host with `FEED_PATH`; with neither, nothing is asked.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/net/http_response.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace game {

class QuillomarInformationDownloader : public engine::Component {
public:
    /// Where the feed lives on the game server's host.
    static constexpr std::string_view FEED_PATH = "/cogwrights/announcements.php";
    static constexpr std::string_view lastDownloadUrlPPKey = "LastDownloadUrl_PP";
    /// A picture this many pixels wide or high is the decoder's stand-in for a broken one.
    static constexpr int BROKEN_PICTURE_SIZE = 8;

    /// The picture address of the latest answer; empty at first.
    std::string downloadUrl;
    /// A new announcement's picture arrived.
    engine::Event<std::shared_ptr<engine::Texture>> onDownloadedNewContent;

    /// The one downloader, made on the main camera's object on first use; making it asks the feed.
    static QuillomarInformationDownloader& Instance();
    static bool InstanceExists() { return bool(instance.Get()); }
    /// The feed's address; empty when the game has none.
    static std::string QUILLOMAR_SERVICE_ANNOUNCEMENT_URL();

    /// The latest answer differs from the announcement the player last closed.
    bool InformationIsNew() const;
    /// The player closed the announcement: it is not shown again.
    void OnShowedNewInformation();
    /// Fetches the picture of the latest answer again (a developer aid).
    void TestLoadImage();

private:
    void Start() override;
    void OnDestroy() override;
    engine::Routine AskForInformation();
    engine::Routine LoadImage(std::string url);

    /// The reply of the request under way; kept by the downloader, which outlives its requests.
    std::optional<engine::HttpResponse> _reply;

    static inline engine::Ref<QuillomarInformationDownloader> instance;
};

} // namespace game
