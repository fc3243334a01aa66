#pragma once
/// The information window of the side menu: a page of the game's information ("GameInfo") in the
/// player's language, then the credits, which a finger drags up and down and which coasts on after
/// the finger lets go. In the Steam edition the mouse wheel scrolls it too.
///
/// The page is built when the window is shown and taken down when another window is, so that it
/// always speaks the current language. It scrolls between its first position and the point where the
/// credits' end reaches the bottom of the screen.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/screens/game_info_section_data.h"
#include "game/screens/window_content.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class CreditsList;

class InfoWindowContent : public WindowContent {
public:
    static constexpr std::string_view GAME_INFO = "GameInfo";
    /// How wide the body texts are wrapped, in window units: the panel's width less a margin for the
    /// wrap, which counts every letter as wide as the average one. The credits are centred on the panel.
    static constexpr double TEXT_WIDTH = 545;
    static constexpr double CREDITS_X = 300;
    /// The credits start this far under the last section.
    static constexpr double CREDITS_GAP = 80;
    /// A coasting page keeps this much of its speed each frame, and stops under `MIN_COAST_SPEED`
    /// (world units a frame).
    static constexpr double COAST_DAMPING = 0.95;
    static constexpr double MIN_COAST_SPEED = 1;
    /// One notch of the mouse wheel, in world units.
    static constexpr double WHEEL_STEP = 30;

    void CreateContent() override;
    void Activate(bool activate) override;

    /// Moves the window by `scrollSpeed` within the bounds: above the top bound it stops there,
    /// otherwise below the lower one it stops there.
    void Scroll();

    std::vector<GameInfoSectionData> gameInfoSectionDatas;
    engine::Ref<CreditsList> credits;
    double maxScrollY = 0, minScrollY = 0;
    bool scrolling = false;
    int finger = 0;
    engine::Vec3 lastScrollPos{0};
    double scrollSpeed = 0;
    engine::Vec3 orgLocalPosition{0};

protected:
    void Start() override;
    void Update() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    /// A touch that the system took away (the mouse left the window) lets go of the page as a lift does.
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;

private:
    void LoadGameInfo();
    engine::Routine Coast();
    void SetScrollBounds();
    static engine::Vec3 WorldPoint(const GenericTouch& touch);
    /// A heading or text block from `templateName` with `text`, hung in the content at (x, y).
    engine::SceneObject* AddText(std::string_view templateName, const std::string& text, double x, double y);

    bool _infoLoaded = false;
};

} // namespace game
