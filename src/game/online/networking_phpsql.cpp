/*
 * Holds the shared groundwork of the client's requests: finding the server's address, signing and
 * posting a form, refusing repeats and judging whether the game is online. Discovery stores two
 * addresses in the preferences, and PostSigned reads the server's one anew for each post. A
 * guarded request takes a time stamp from StartGuarded and hands it to Accept when the reply
 * comes. CheckConnectivity shows this pattern and passes its outcome on to ReportToCallStack.
 */
#include "game/online/networking_phpsql.h"

#include "game/online/custom_levels_menu.h"

#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/net/http_client.h"
#include "engine/net/http_response.h"
#include "engine/net/url.h"
#include "engine/platform/platform_settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/app/boot.h"
#include "game/app/u_log.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(NetworkingPHPSQL);

namespace {

constexpr std::string_view SERVER_DNS_KEY = "ServerDns";
constexpr std::string_view BUCKET_NAME_KEY = "BucketName";
constexpr std::string_view CONNECTIVITY_KEY = "ConnectivityCheck";

// Whether a reply's address may be kept: a web address, and nothing that could break out of the
// paths joined onto it. The HTTP client itself refuses plain http off this machine.
bool IsWebAddress(std::string_view address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == '\\') return false;
    // The script paths begin with a slash, so an address that ended in one would double it.
    return !address.ends_with("/");
}

} // namespace

NetworkingPHPSQL& NetworkingPHPSQL::Instance() {
    if (NetworkingPHPSQL* client = instance.Get()) return *client;
    engine::SceneObject& holder = engine::SceneObject::Create("NetworkingPHPSQL");
    engine::Scenes::Keep(holder);
    NetworkingPHPSQL& client = holder.AddComponent<NetworkingPHPSQL>();
    instance = &client;
    // An address stored by an earlier run is used as it is. Awake must have filled `getServerDns`
    // before this call, which does nothing while that is empty.
    if (engine::Engine::Current().preferences().GetString(SERVER_DNS_KEY).empty()) client.GetServerDns();
    return client;
}

void NetworkingPHPSQL::Awake() {
    const engine::PlatformSettings& settings = engine::Engine::Current().settings();
    secretKey = settings.Key().empty() ? std::string(DEFAULT_REQUEST_KEY) : settings.Key();
    getServerDns = settings.ServerAddress();
    // Back from a pause the game may be on another network: ask again where the server is.
    engine::Engine::Current().input().applicationPaused.Subscribe(this, [this](bool paused) {
        if (!paused) GetServerDns();
    });
}

void NetworkingPHPSQL::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// ---- addresses

std::string NetworkingPHPSQL::ServerDns() {
    std::string address = engine::Engine::Current().preferences().GetString(SERVER_DNS_KEY);
    // The discovery answers later, so this call still returns the empty text and the caller has to
    // ask again.
    if (address.empty()) Instance().GetServerDns();
    return address;
}

std::string NetworkingPHPSQL::BucketName() {
    std::string address = engine::Engine::Current().preferences().GetString(BUCKET_NAME_KEY);
    if (address.empty()) Instance().GetServerDns();
    return address;
}

void NetworkingPHPSQL::SetServerDns(std::string_view address) {
    engine::Engine::Current().preferences().SetString(SERVER_DNS_KEY, address);
}

void NetworkingPHPSQL::SetBucketName(std::string_view address) {
    engine::Engine::Current().preferences().SetString(BUCKET_NAME_KEY, address);
}

void NetworkingPHPSQL::GetServerDns() {
    if (getServerDns.empty()) return; // no server is set up: the game plays offline
    const std::string devServers =
        std::to_string(engine::Engine::Current().preferences().GetInt(Boot::DEV_SERVERS_KEY));
    engine::Engine::Current().http().Post(
        getServerDns + "?usedevservers=" + devServers, {{"usedevservers", devServers}}, this,
        [](const engine::HttpResponse& reply) {
            if (!reply.ok) return;
            // Handles each address on its own, so a damaged one does not cost the other. A missing
            // tag keeps the stored value silently; a missing end tag or a refused address keeps it
            // with a warning.
            auto keep = [&reply](std::string_view tag, std::string_view endTag, std::string_view what, auto store) {
                if (reply.body.find(tag) == std::string::npos) return;
                const std::optional<std::string> address = GetStringInsideTagsFromString(reply.body, tag, endTag);
                if (address && IsWebAddress(*address))
                    store(*address);
                else
                    engine::Log::Warn("The server discovery sent a {} that is not a web address; kept the old one",
                                      what);
            };
            keep("[serverdns]", "[/serverdns]", "server address", SetServerDns);
            keep("[bucketname]", "[/bucketname]", "picture address", SetBucketName);
        });
}

// ---- the online verdict

bool NetworkingPHPSQL::HasConnectivity() {
    // The check's reply comes in a later frame, so this call still returns the old verdict.
    if (!hasConnectivity) CheckConnectivity();
    return hasConnectivity;
}

void NetworkingPHPSQL::CheckConnectivity() {
    // While a check is running a repeat ends here, so HasConnectivity can be called often without
    // piling up requests.
    const std::optional<TimeStamp> startedAt = StartGuarded(std::string(CONNECTIVITY_KEY));
    if (!startedAt) return;
    const std::string page = engine::Engine::Current().settings().Value("CONNECTIVITY_PAGE").value_or(getServerDns);
    engine::Engine::Current().http().Get(page, this, [this, at = *startedAt](const engine::HttpResponse& reply) {
        if (Accept(std::string(CONNECTIVITY_KEY), at)) ReportToCallStack(reply.ok && !reply.body.empty());
    });
}

void NetworkingPHPSQL::ReportToCallStack(bool success) {
    databaseCallStack.push_back(success);
    // The verdict changes only when five outcomes are in the window; until then it keeps its
    // starting value of true. One success among the five is enough for online, so it takes five
    // failures in a row to go offline and a single success to return. Dropping the oldest leaves
    // four, so from then on each report gives a new verdict.
    if (databaseCallStack.size() == CALL_STACK_SIZE) {
        hasConnectivity =
            std::find(databaseCallStack.begin(), databaseCallStack.end(), true) != databaseCallStack.end();
        databaseCallStack.erase(databaseCallStack.begin());
    }
    // Told after each report, good or bad, so the message can also go away again.
    if (CustomLevelsMenu::instance) CustomLevelsMenu::instance->ShowNoConnectionMessage(!hasConnectivity);
}

// ---- guards

NetworkingPHPSQL::TimeStamp NetworkingPHPSQL::Now() const { return engine::Engine::Current().clock().Now(); }

double NetworkingPHPSQL::GetElapsedTime(TimeStamp since) {
    return std::chrono::duration<double>(Now() - since).count();
}

bool NetworkingPHPSQL::IsOperationInProgress(const std::string& key) {
    const auto it = timeStamps.find(key);
    if (it == timeStamps.end()) return false;
    if (GetElapsedTime(it->second) < timeout) return true;
    // No timer clears an old entry; it goes when somebody next asks. A reply that comes after that
    // finds no entry and is refused by Accept, while a late reply that nobody has asked about
    // still counts.
    timeStamps.erase(it);
    return false;
}

std::optional<NetworkingPHPSQL::TimeStamp> NetworkingPHPSQL::StartGuarded(const std::string& key) {
    if (IsOperationInProgress(key)) return std::nullopt;
    const TimeStamp now = Now();
    timeStamps[key] = now;
    return now;
}

bool NetworkingPHPSQL::Accept(const std::string& key, TimeStamp startedAt, bool keep) {
    const auto it = timeStamps.find(key);
    // The stamp tells requests of one kind apart. If the first started at 0 s and, after its
    // timeout, a second at 21 s, the first one's reply does not match the stored 21 and is
    // refused, and the second's entry stays.
    if (it == timeStamps.end() || it->second != startedAt) return false;
    // With `keep` the kind goes on counting as running, and a further reply with the same stamp is
    // accepted too.
    if (!keep) timeStamps.erase(it);
    return true;
}

// ---- requests

std::optional<std::string>
NetworkingPHPSQL::GetStringInsideTagsFromString(std::string_view item, std::string_view start, std::string_view end) {
    const size_t s = item.find(start);
    if (s == std::string_view::npos) return std::nullopt;
    // The end is searched for behind the start tag, so an earlier end tag does no harm. In
    // "[id]12[/id]" s is 0 and e is 6, which leaves 6 - 0 - 4 = 2 characters, "12". Adjacent tags
    // give an empty text, not a missing one.
    const size_t e = item.find(end, s + start.size());
    if (e == std::string_view::npos) return std::nullopt;
    return std::string(item.substr(s + start.size(), e - s - start.size()));
}

std::string NetworkingPHPSQL::Hash(const std::vector<std::pair<std::string, std::string>>& values) const {
    std::string signedText;
    // Only the values are joined, in the caller's order: fields of 12 and 5 give "125", then the
    // key. Reordering a request's fields changes its hash.
    for (const auto& [name, value] : values) signedText += value;
    return engine::MD5Sum::Md5Crypt(signedText + secretKey);
}

void NetworkingPHPSQL::PostSigned(const std::string& path,
                                  const std::vector<std::pair<std::string, std::string>>& fields,
                                  std::function<void(const engine::HttpResponse&)> done,
                                  std::vector<std::pair<std::string, std::string>> unhashed) {
    engine::HttpForm form(fields.begin(), fields.end());
    // These fields travel in the same form, but the hash below covers `fields` alone.
    form.insert(form.end(), unhashed.begin(), unhashed.end());
    engine::Engine::Current().http().Post(ServerDns() + path + "?hash=" + Hash(fields), form, this, std::move(done));
}

void NetworkingPHPSQL::LogRequest(TimeStamp startedAt, std::string_view callInfo, bool result, bool timedOut,
                                  std::string_view error) {
    ULog::Log(startedAt, callInfo, result, timedOut, error);
}

} // namespace game
