#pragma once
/// The small corner button of the chapter screen that shows one of the maker's other games. Its icon is
/// fetched from the maker's cross-promotion service; a tap plays a click and the button's animation and
/// then opens the service's page.
///
/// The service's address is the platform setting `COGWRIGHTS_CROSS_PROMO` ("https://promo.example/");
/// without it there is nothing to fetch, and so no button. The icon is "icon?app=<app><platform>" there,
/// the page "?app=<app><platform>". The button is shown only in `crossPromoActiveScene`, only once an
/// icon came, and fetches again at most once a day.
///
/// It sits on "cpButton" in the template "CrossPromo/CrossPromo", whose root lives for the whole game.

#include "engine/core/math.h"
#include "engine/net/http_response.h"
#include "engine/scene/component.h"
#include "game/app/generic_touch.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class SceneObject;
class Texture;
} // namespace engine

namespace game {

class CrossPromo : public engine::Component {
public:
    /// The setting that holds the service's address.
    static constexpr const char* ADDRESS_SETTING = "CROSS_PROMO";
    static constexpr const char* CLICK_SOUND = "CrossPromo/Sounds/Click";
    /// Seconds after a tap before the next one counts, so that a child's drumming opens one page.
    static constexpr float BUTTON_SPAM_TIME = 2;
    /// A touch that ends farther than this from where it began, in screen widths, is a drag, not a tap.
    static constexpr double TAP_TOLERANCE = 0.1;
    /// How long a fetched icon stays fresh.
    static constexpr std::chrono::hours DOWNLOAD_INTERVAL{24};
    /// Screens at least this wide (width over height) keep the button inside a central 16:9 area.
    static constexpr double WIDE_SCREEN_ASPECT = 1.8;
    static constexpr double CENTRAL_AREA_ASPECT = 1.7777777;
    /// The pixel size of the platform's stand-in for a picture that did not decode.
    static constexpr int BROKEN_IMAGE_SIZE = 8;

    void Describe(engine::Fields& fields) override { fields("iconSize", iconSize); }

    void SceneLoaded(const std::string& scene);
    /// Adds a touch listener to this object when no scene has one, so that taps reach the button.
    void MakeSureSceneHasTouchListener();
    /// Fetches the icon when it is due; otherwise shows the button, if there is an icon and this is its
    /// scene. Then places it.
    void Activate();
    /// Hides the button and stops listening to touches.
    void Deactivate();
    /// Whether the icon should be fetched now.
    bool UpdateButton() const;
    /// Pins the button's holder to the bottom right corner of the central 16:9 area.
    void AutoPlace();
    void OnBeganTouch(const std::vector<GenericTouch>& touches);
    void OnEndedTouch(const std::vector<GenericTouch>& touches);
    /// A tap at `clickPosition` (screen points): opens the page when it hit the button.
    void ClickTouch(const engine::Vec3& clickPosition);

    /// The viewport x of the button's corner on a screen `width` x `height`.
    static double ViewportX(double width, double height);
    /// The app name that the service knows this edition by.
    static std::string AppName();

    /// Whether the button shows now.
    bool IsShown() const;
    const std::string& IconAddress() const { return _iconAddress; }
    const std::string& PageAddress() const { return _pageAddress; }

    engine::Ref<engine::SceneObject> _sceneObject;
    std::string appName;
    /// Where the service's icon and page are, up to the app's name.
    std::string iconBaseURL;
    std::string pageBaseURL;
    std::shared_ptr<engine::Texture> iconTexture;
    /// "_android" and the like: the platform's suffix to the app's name.
    std::string platform;
    bool contentLoaded = false;
    std::chrono::system_clock::time_point nextDownloadTime{};
    std::shared_ptr<const engine::AudioClip> clickSound;
    /// The icon's width on screen, in world units of the menu camera.
    double iconSize = 96;
    /// Seconds until a tap counts again; at 0 or below it counts.
    float _timeUntilNextAllowedClick = -1;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine LoadIcon();
    engine::Routine ShowCrossPromoPage();
    void SetShown(bool shown);
    void ListenToTouches(bool listen);
    bool InActiveScene() const;

    /// Where the tap under way began, in screen points; zero while none is.
    engine::Vec3 _beganTouchPosition{0};
    std::optional<engine::HttpResponse> _iconReply;
    std::string _iconAddress;
    std::string _pageAddress;
    bool _listening = false;
};

} // namespace game
