/*
 * Posts the game's name, platform, language and version to the feed, then fetches the picture
 * whose address comes back and raises it as a texture. Instance creates the component, Start runs
 * AskForInformation, and that starts LoadImage when the address is non-empty and differs from the
 * stored one. Both routines receive their answer through the one slot _reply, so a request must
 * have taken its reply out before the next begins. OnShowedNewInformation stores the address,
 * after which the same answer no longer counts as new.
 */
#include "game/online/quillomar_information_downloader.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "engine/platform/platform_settings.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/app/base_components_settings.h"
#include "game/app/settings.h"

namespace game {

REGISTER_COMPONENT(QuillomarInformationDownloader);

namespace {

/// `text` without the blanks and line breaks around it.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    // For " ab\n" first is 1 and the last kept character stands at 2, so the length is 2 - 1 + 1 =
    // 2.
    return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

} // namespace

QuillomarInformationDownloader& QuillomarInformationDownloader::Instance() {
    if (!instance) {
        engine::Camera* camera = engine::Camera::Main();
        // On the camera's object the component shares that object's life; after its end OnDestroy
        // empties the reference, and the next call makes another, which asks the feed again.
        engine::SceneObject& holder =
            camera ? camera->object() : engine::SceneObject::Create("QuillomarInformationDownloader");
        instance = &holder.AddComponent<QuillomarInformationDownloader>();
    }
    return *instance;
}

std::string QuillomarInformationDownloader::QUILLOMAR_SERVICE_ANNOUNCEMENT_URL() {
    const engine::PlatformSettings& settings = engine::Engine::Current().settings();
    if (std::optional<std::string> url = settings.Value("ANNOUNCEMENT_URL")) return *url;
    // The host of the discovery address: scheme, "://" and everything up to the next slash.
    const std::string& discovery = settings.ServerAddress();
    const size_t scheme = discovery.find("://");
    if (scheme == std::string::npos) return {};
    return discovery.substr(0, discovery.find('/', scheme + 3)) + std::string(FEED_PATH);
}

void QuillomarInformationDownloader::Start() { StartRoutine("AskForInformation", AskForInformation()); }

void QuillomarInformationDownloader::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::Routine QuillomarInformationDownloader::AskForInformation() {
    const std::string address = QUILLOMAR_SERVICE_ANNOUNCEMENT_URL();
    if (address.empty()) co_return;
    const engine::HttpForm form{
        {"appName", BaseComponentsSettings::baseAppName},
        {"platform", BaseComponentsSettings::GetPlatformIncludingAmazon()},
        {"appsuffix", std::string(BaseComponentsSettings::AppSuffixName(BaseComponentsSettings::appSuffix))},
        {"language", std::string(BaseComponentsSettings::LanguageName(BaseComponentsSettings::languageUsed))},
        {"versionNr", std::to_string(Settings::version)},
        {"isFreeVersion", "0"},
    };
    _reply.reset();
    engine::Engine::Current().http().Post(address, form, this,
                                          [this](const engine::HttpResponse& reply) { _reply = reply; });
    co_await engine::Until([this] { return _reply.has_value(); });
    // Moves the reply out and leaves the slot empty for LoadImage.
    const engine::HttpResponse reply = *std::exchange(_reply, std::nullopt);
    if (!reply.ok) {
        engine::Log::Debug("Announcements: no answer from the feed ({})", reply.error);
        co_return;
    }
    if (reply.body.empty()) co_return;
    // An answer of blanks alone trims to an empty address, which the next check takes as no
    // announcement.
    downloadUrl = Trimmed(reply.body);
    if (!downloadUrl.empty() && InformationIsNew()) StartRoutine("LoadImage", LoadImage(downloadUrl));
}

// The address comes by value, so the coroutine keeps its own copy whatever happens to downloadUrl
// meanwhile.
engine::Routine QuillomarInformationDownloader::LoadImage(std::string url) {
    _reply.reset();
    engine::Engine::Current().http().Get(url, this, [this](const engine::HttpResponse& reply) { _reply = reply; });
    co_await engine::Until([this] { return _reply.has_value(); });
    const engine::HttpResponse reply = *std::exchange(_reply, std::nullopt);
    if (!reply.ok) {
        engine::Log::Debug("Announcements: the picture did not come ({})", reply.error);
        co_return;
    }
    std::optional<engine::Image> picture = engine::Image::Decode(reply.body);
    // Either side is enough to reject: an 8 by 600 picture is dropped too.
    if (!picture || picture->Width() == BROKEN_PICTURE_SIZE || picture->Height() == BROKEN_PICTURE_SIZE) {
        engine::Log::Debug("Announcements: the picture could not be read");
        co_return;
    }
    engine::TextureSettings settings;
    settings.wrap = engine::TextureWrap::Clamp;
    onDownloadedNewContent.Raise(engine::Texture::FromImage(std::move(*picture), settings, "Announcement"));
}

bool QuillomarInformationDownloader::InformationIsNew() const {
    // Addresses are compared, not pictures: a new picture under the old address does not count as
    // new.
    return engine::Engine::Current().preferences().GetString(lastDownloadUrlPPKey) != downloadUrl;
}

void QuillomarInformationDownloader::OnShowedNewInformation() {
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    preferences.SetString(lastDownloadUrlPPKey, downloadUrl);
    preferences.Save();
}

// Leaves out the InformationIsNew check, so an announcement already closed is fetched too.
void QuillomarInformationDownloader::TestLoadImage() {
    if (!downloadUrl.empty()) StartRoutine("LoadImage", LoadImage(downloadUrl));
}

} // namespace game
