/*
 * Runs a corner button through a cycle: a scene load calls `Activate`, which either fetches an
 * icon or shows the one at hand, and a finished fetch calls `Activate` again to show it. `Start`
 * builds the addresses first, since no fetch begins while they are empty. Touches are listened to
 * only from showing to hiding; one that barely moves becomes a ray cast, and a hit starts a
 * routine that plays the click before it opens the page.
 */
#include "game/app/cross_promo.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform_settings.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/base_components_settings.h"
#include "game/app/quillomar_browser.h"
#include "game/app/touch_listener.h"
#include "game/app/touch_manager.h"

#include <algorithm>
#include <utility>

namespace game {

REGISTER_COMPONENT(CrossPromo);

namespace {

constexpr size_t EDITION_NAME_AT = 5; // "G0001" + edition + "_cogwrights"

engine::Clock::TimePoint LocalNow() { return engine::Engine::Current().clock().Now(); }

} // namespace

std::string CrossPromo::AppName() {
    std::string name = BaseComponentsSettings::baseAppName;
    // The position is clamped, so a name shorter than 5 characters gets the edition at its end
    // instead of `insert` throwing.
    if (BaseComponentsSettings::appSuffix != BaseComponentsSettings::AppSuffix::none)
        name.insert(std::min(EDITION_NAME_AT, name.size()),
                    BaseComponentsSettings::AppSuffixName(BaseComponentsSettings::appSuffix));
    return name;
}

double CrossPromo::ViewportX(double width, double height) {
    if (height <= 0 || width / height < WIDE_SCREEN_ASPECT) return 1;
    // Takes half of the width outside the central area off the right edge. For 2000 x 1000 the
    // area is about 1778 wide, which leaves 222, and the result is 1 - 111 / 2000, about 0.944.
    return 1 + -0.5 * (width - height * CENTRAL_AREA_ASPECT) / width;
}

void CrossPromo::Start() {
    _sceneObject = &object();
    // The root to keep is two levels up; keeping it carries the holder and this button into later
    // scenes.
    if (engine::SceneObject* parent = object().Parent())
        if (engine::SceneObject* root = parent->Parent()) engine::Scenes::Keep(*root);
    appName = AppName();
    clickSound = engine::Engine::Current().audio().Clip(CLICK_SOUND);
    platform = BaseComponentsSettings::PlatformSuffix(BaseComponentsSettings::DetectPlatform());

    if (std::optional<std::string> service = engine::Engine::Current().settings().Value(ADDRESS_SETTING)) {
        // The icon path and the query are appended directly, so a missing final slash is added
        // first.
        if (!service->ends_with('/')) *service += '/';
        iconBaseURL = *service + "icon?app=";
        pageBaseURL = *service + "?app=";
        const std::string app = engine::Url::Escape(appName + platform);
        _iconAddress = iconBaseURL + app;
        _pageAddress = pageBaseURL + app;
    }
    // Settles the state for the scene that is active already, without waiting for another load. It
    // comes last because `Activate` fetches only when the icon's address is set.
    if (InActiveScene())
        Activate();
    else
        Deactivate();
}

void CrossPromo::OnEnable() { engine::Scenes::Loaded().Subscribe(this, &CrossPromo::SceneLoaded); }

void CrossPromo::OnDisable() { engine::Scenes::Loaded().Unsubscribe(this, &CrossPromo::SceneLoaded); }

bool CrossPromo::InActiveScene() const {
    // An empty setting matches no scene, so the button then stays hidden.
    return !BaseComponentsSettings::crossPromoActiveScene.empty() &&
           engine::Scenes::ActiveName() == BaseComponentsSettings::crossPromoActiveScene;
}

void CrossPromo::SceneLoaded(const std::string&) {
    if (InActiveScene()) {
        MakeSureSceneHasTouchListener();
        Activate();
    } else {
        Deactivate();
    }
}

void CrossPromo::MakeSureSceneHasTouchListener() {
    for (engine::Component* component : engine::World::Current().AllComponents())
        if (dynamic_cast<TouchListener*>(component)) return;
    object().AddComponent<TouchListener>();
}

bool CrossPromo::UpdateButton() const {
    if (_iconAddress.empty() || !BaseComponentsSettings::HasConnection()) return false;
    // The due time starts at the clock's epoch, so the first check is due at once; a successful
    // load moves it 24 hours ahead.
    return nextDownloadTime < LocalNow();
}

void CrossPromo::Activate() {
    if (UpdateButton()) {
        // A fetch under way is left alone, since a second would reset the reply that the first
        // waits for.
        if (!IsRoutineRunning("LoadIcon")) StartRoutine("LoadIcon", LoadIcon());
    } else if (contentLoaded && iconTexture && InActiveScene()) {
        ListenToTouches(true);
        SetShown(true);
        if (auto* animation = GetComponent<engine::ClipPlayer>()) animation->Play();
    }
    AutoPlace();
}

void CrossPromo::Deactivate() {
    ListenToTouches(false);
    // Forgets a touch under way, so that its end is not taken for a tap once the button is back.
    _beganTouchPosition = engine::Vec3(0);
    SetShown(false);
}

void CrossPromo::ListenToTouches(bool listen) {
    // `Activate` and `Deactivate` may each run several times in a row; the flag keeps them from
    // subscribing twice.
    if (listen == _listening) return;
    _listening = listen;
    TouchManager& touches = TouchManager::Instance();
    if (listen) {
        touches.BeganTouchEvent.Subscribe(this, &CrossPromo::OnBeganTouch);
        touches.EndedTouchEvent.Subscribe(this, &CrossPromo::OnEndedTouch);
    } else {
        touches.BeganTouchEvent.Unsubscribe(this, &CrossPromo::OnBeganTouch);
        touches.EndedTouchEvent.Unsubscribe(this, &CrossPromo::OnEndedTouch);
    }
}

void CrossPromo::SetShown(bool shown) {
    // The icon and the frame around it show and hide together.
    for (engine::Renderer* renderer : object().GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(shown);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(shown);
}

bool CrossPromo::IsShown() const {
    // The collider stands for the whole button, as `SetShown` switches it together with the
    // renderers; without one this reports hidden.
    const auto* collider = GetComponent<engine::Collider>();
    return collider && collider->IsEnabled();
}

void CrossPromo::AutoPlace() {
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject* holder = object().Parent();
    if (!camera || !holder) return;
    const engine::Vec2 screen = camera->TargetSize();
    const engine::Vec3 corner = camera->ViewportToWorldPoint({ViewportX(screen.x, screen.y), 0, 0});
    holder->transform().SetPosition({corner.x, corner.y, BaseComponentsSettings::crossPromoZ});
}

engine::Routine CrossPromo::LoadIcon() {
    // The reply is kept by the component, which outlives any request it made.
    _iconReply.reset();
    engine::Engine::Current().http().Get(_iconAddress, this,
                                         [this](const engine::HttpResponse& response) { _iconReply = response; });
    co_await engine::Until([this] { return _iconReply.has_value(); });
    const engine::HttpResponse reply = *std::exchange(_iconReply, std::nullopt);
    engine::Log::Info("Quillomar: cross-promotion icon from {}", _iconAddress);
    // A failed fetch returns before the due time moves, so a later `Activate` can try again.
    if (!reply.ok) {
        engine::Log::Warn("WWW error: {}", reply.error);
        co_return;
    }
    if (reply.body.empty()) {
        engine::Log::Warn("Failed to download image at {}", _iconAddress);
        co_return;
    }
    const std::optional<engine::Image> image = engine::Image::Decode(reply.body);
    if (!image || image->Width() == BROKEN_IMAGE_SIZE || image->Height() == BROKEN_IMAGE_SIZE) {
        engine::Log::Warn("The cross-promotion image from {} is corrupt", _iconAddress);
        co_return;
    }
    engine::TextureSettings settings;
    settings.wrap = engine::TextureWrap::Clamp;
    iconTexture = engine::Texture::FromImage(*image, settings, "CrossPromoIcon");
    contentLoaded = true;
    nextDownloadTime = LocalNow() + DOWNLOAD_INTERVAL;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite.texture = iconTexture;
        renderer->sprite.rect = {};
        // Gives a picture of any size the same width: 192 pixels at an `iconSize` of 96 make 2
        // pixels per unit, and so 96 units.
        renderer->sprite.pixelsPerUnit = iconTexture->Width() / iconSize;
    }
    // The icon and the new due time are set by now, so this call goes on to show the button and
    // does not fetch again.
    Activate();
}

void CrossPromo::Update() {
    if (InActiveScene() && _timeUntilNextAllowedClick > 0)
        _timeUntilNextAllowedClick -= static_cast<float>(engine::Time::Delta());
}

void CrossPromo::OnBeganTouch(const std::vector<GenericTouch>& touches) {
    if (!touches.empty() && touches[0].phase == GenericTouchPhase::Began) _beganTouchPosition = touches[0].position;
}

void CrossPromo::OnEndedTouch(const std::vector<GenericTouch>& touches) {
    if (touches.empty() || touches[0].phase != GenericTouchPhase::Ended || _beganTouchPosition == engine::Vec3(0))
        return;
    engine::Camera* camera = engine::Camera::Main();
    const double width = camera ? camera->TargetSize().x : 0;
    // On a screen 1000 wide the touch must end less than 100 points from its start; without a
    // camera the limit is 0 and nothing counts as a tap.
    if (glm::length(touches[0].position - _beganTouchPosition) < TAP_TOLERANCE * width) ClickTouch(touches[0].position);
    _beganTouchPosition = engine::Vec3(0);
}

void CrossPromo::ClickTouch(const engine::Vec3& clickPosition) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({clickPosition.x, clickPosition.y}), camera->farClip);
    if (!hit) return;
    engine::SceneObject& touched = hit->collider->object();
    if (engine::Engine::Current().settings().IsDevelopment()) engine::Log::Info("{}", touched.Name());
    // A tap with the timer run down to exactly 0 counts too.
    if (&touched == _sceneObject.Get() && _timeUntilNextAllowedClick <= 0) {
        // Set as the routine starts, so that further taps are refused from the tap itself and not
        // from the page's opening.
        _timeUntilNextAllowedClick = BUTTON_SPAM_TIME;
        StartRoutine("ShowCrossPromoPage", ShowCrossPromoPage());
    }
}

engine::Routine CrossPromo::ShowCrossPromoPage() {
    engine::Engine::Current().audio().PlayClipAtPoint(clickSound, engine::Vec3(0));
    double wait = clickSound ? clickSound->Length() : 0;
    if (engine::SceneObject* holder = object().Parent())
        if (auto* animation = holder->GetComponent<engine::ClipPlayer>(); animation && animation->clip) {
            // The longer of the two decides: a sound of 0.3 seconds and an animation of 0.5 open
            // the page after 0.5.
            wait = std::max(wait, animation->clip->Length());
            animation->Play();
        }
    if (wait > 0)
        co_await engine::Seconds(wait);
    else
        co_await engine::NextFrame();
    // Checked only now, so the click and the animation play even without a connection.
    if (BaseComponentsSettings::HasConnection()) QuillomarBrowser::OpenURL(_pageAddress);
}

} // namespace game
