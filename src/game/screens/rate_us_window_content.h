#pragma once
/// The rating window of the side menu: a header, a few words asking for a review, and a button that
/// opens the game's page in the edition's app store, past the strip's parental gate. It notes when the
/// player then leaves the game, presumably to rate it.
///
/// The store pages are platform settings: `COGWRIGHTS_PLAY_STORE` and, in the Amazon edition,
/// `COGWRIGHTS_AMAZON_STORE`, each the page's address up to the product id.

#include "engine/core/object.h"
#include "game/screens/window_content.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class MenuTextBox;

class RateUsWindowContent : public WindowContent {
public:
    static constexpr std::string_view RATE_BUTTON_TEMPLATE = "GUI/RateButton";
    /// The game as the stores know it: the Google Play product and the package the Amazon store lists.
    static constexpr std::string_view PRODUCT_ID = "com.example.cogwrights";
    static constexpr std::string_view PLAY_STORE_SETTING = "PLAY_STORE";
    static constexpr std::string_view PLAY_STORE_PAGE = "https://play.store.example/store/apps/details?id=";
    static constexpr std::string_view AMAZON_STORE_SETTING = "AMAZON_STORE";
    static constexpr std::string_view AMAZON_STORE_PAGE = "https://amazon.store.example/gp/mas/dl/android?p=";

    /// In window units: the header's and the request's boxes, the caption's, and how far right of the
    /// request the button stands.
    static constexpr engine::Vec2 HEADER_SIZE{500, 100};
    static constexpr engine::Vec2 TEXT_SIZE{550, 550};
    static constexpr engine::Vec2 CAPTION_SIZE{250, 250};
    static constexpr float CAPTION_CHARACTER_SIZE = 4.5f;
    static constexpr engine::Color CAPTION_SHADOW{0, 0, 0, 70 / 255.0f};
    static constexpr double BUTTON_X = 300;
    static constexpr engine::Vec3 BUTTON_PUNCH{0.3, 0.3, 0};
    static constexpr double BUTTON_PUNCH_TIME = 0.2;

    void CreateContent() override;
    void Activate(bool activate) override;

    /// The gate let the player through: opens the store page if this window shows.
    void OnParentalGateOpened();
    /// The address of the game's page in this edition's store; empty in an edition without one.
    static std::string StorePage();

    engine::Ref<MenuTextBox> header, textBlock, buttonText;
    engine::Ref<engine::SceneObject> rateUsButton;
    bool openedRateWindow = false;
    bool appPaused = false;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    /// The button, and its caption, under the request text as it is now.
    void PlaceButton();
    void OnApplicationPaused(bool paused);
};

} // namespace game
