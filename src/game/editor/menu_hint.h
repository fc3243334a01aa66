#pragma once
/// The one hint bubble of the game: a painted tin sign with a short message and an arrow that points at
/// what the message names. The tutorials, the function menu and the start/stop button make it from one of
/// three templates ("GUI/Tutorial/TutorialHint", "GUI/MenuHint", "GUI/PlayButtonHint") and set it up before
/// its first frame:
///
///     MenuHint& hint = *Templates::Instantiate("GUI/Tutorial/TutorialHint")->GetComponent<MenuHint>();
///     hint.SetText(Localizations::TutorialChapterStartInvention());
///     hint.hintType = HintType::tutorialStartButton;
///     hint.hintDirectionType = HintDirectionType::upright;
///     hint.waitThenFadeAwayThisHint = false;
///
/// On its first frame the bubble writes its words (wrapped to lines of 27 characters), keeps the arrow of
/// its direction, and places itself in front of the main camera as its type says: at a fixed point of the
/// view, next to a point or object of the world (which it may follow), or beside the function menu. The
/// sign is fitted to its words, and the arrow's tip is the bubble's origin, so a bubble placed next to
/// something points at it without covering it. Afterwards it fades in and out on request, or by itself
/// five seconds after it appeared.
///
/// The template provides: a child "Bubble" whose children "LeftCap", "Middle" and "RightCap" are the
/// sign's pieces (the middle stretches); a child "HintText" with a text mesh and the copies "Shadow" and
/// "3DEffect" under it; and arrows, each an object whose name holds "TutorialArrow" and one of "UL", "UR",
/// "DL", "DR" (an arrow whose name also holds "none" is the template's own and stays when the direction is
/// `none`). Its units are pixels of the 1280x720 screen.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/editor/hint_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextMesh;
class Transform;
enum class TextAnchor;
enum class TextAlignment;
} // namespace engine

namespace game {

class MenuHint : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // ---- set by the creator before the first frame
    /// Shows on the first frame and then waits five seconds; otherwise hidden until `Appear`.
    bool showOnStart = true;
    HintType hintType = HintType::StartButton;
    HintDirectionType hintDirectionType = HintDirectionType::none;
    /// After its five seconds the bubble fades away by itself; false keeps it.
    bool waitThenFadeAwayThisHint = true;
    /// The world point that a world-placed bubble stands next to.
    engine::Vec3 positionOfObjectInWorldSpace{0};
    /// An object whose position replaces that point whenever the bubble is placed or follows.
    engine::Ref<engine::SceneObject> objectInWorldSpace;
    /// The bubble stays where its creator put it, in its creator's units (a menu screen with a camera of its
    /// own): it only keeps the arrow of its direction and fits its sign round the words.
    bool keepCreatorsPlace = false;

    /// Keeps the message and writes it, wrapped, into every text of the bubble.
    void SetText(const std::string& msg);
    /// Writes the message, wrapped, into every text of the bubble.
    void SetTexts(const std::string& msg);
    /// The message broken into lines of at most 27 characters, at spaces; a run of more than 27 characters
    /// without a space is cut at 27. Chinese and Japanese, written without spaces, count each character as
    /// two wide and break after a comma or a stop where that leaves no line too short, else between any two
    /// of their characters, never before a closing mark (`LineBreaks`); closing marks that are all that is
    /// left at the end hang past the line instead.
    static std::string RadbrytDennaDjavel(std::string_view str);

    /// Shows the bubble and fades it in over about half a second, ending a fade-out on its way.
    void Appear();
    /// Fades the bubble out over about a quarter of a second and hides it; with `immediatlyDestroy` it is
    /// removed at the end of this frame instead.
    void Disappear(bool immediatlyDestroy);
    /// Fades a shown bubble out and removes it; a hidden one is left alone.
    void DisappearAndDestroy();

    /// The message last given to `SetText`.
    const std::string& CurrentMessageText() const { return currentMessageText; }
    /// Whether the bubble follows its world point.
    bool FollowsWorldPoint() const { return updateWithPositionOfObjectInWOrldSpace; }

    /// The longest line, in characters of a Latin script.
    static constexpr int MAX_LINE_LENGTH = 27;
    /// How far in front of the main camera the bubble hangs, world units.
    static constexpr double HINT_DEPTH = 7;
    /// How long a bubble that shows on its first frame waits before it fades away, seconds.
    static constexpr double WAIT_BEFORE_FADE = 5;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // ---- the first frame
    void Localize();
    void SetToPositionOfWorldSpace(bool updateWithPosition, float viewPortOffsetX, float viewPortOffsetY,
                                   engine::Transform* finalParent, float strictViewportPositionX,
                                   float strictViwePortPositionY);
    void SetToPositionOfFunctionMenu(const engine::Vec3& viewportPosition);
    void SetToViewportPoint(double x, double y);
    void RemoveTutorialHintArrowsExceptTheOneContainingThisString(std::string_view thisString);
    void SetTextAnchors(engine::TextAnchor anchor, engine::TextAlignment alignment);
    /// Fits the sign around the words; with an arrow of its own direction, lays the sign beside the arrow.
    void LayOutBubble();
    /// A bubble beside a world point whose sign would leave the view turns to the point's other side.
    void KeepOnScreen();
    void WriteAllTexts(const std::string& text);

    // ---- fades
    engine::Routine WaitAndFade();
    engine::Routine AppearRoutine();
    engine::Routine DisappearRoutine(bool destroyOnComplete);
    /// Gives the sign, the arrows and the main text `white`, the shadow `shadow` and the 3D copy `gray`.
    void Paint(const engine::Color& white, const engine::Color& shadow, const engine::Color* gray);
    std::vector<engine::SpriteRenderer*> Sprites() const;

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::TextMesh> msgText, msgTextShadow, msgText3deffect;
    std::string currentMessageText;
    engine::Color originalWhiteColor = engine::Color::White();
    engine::Color originalGrayColor = engine::Color::White();
    engine::Color originalShadowColor = engine::Color::White();
    double worldPositionzDeepth = HINT_DEPTH;
    bool updateWithPositionOfObjectInWOrldSpace = false;
    bool interruptAppear = false;
    bool interruptDisappear = false;
    bool _laidOut = false;
    /// The viewport x of the world point the bubble stands beside; below 0 when it stands at a fixed point.
    double _mirrorAboutX = -1;
    double _followOffsetX = FOLLOW_OFFSET_X;

    /// The offsets of a following bubble from its world point, in parts of the view.
    static constexpr double FOLLOW_OFFSET_X = 0.05, FOLLOW_OFFSET_Y = 0.1;
    /// Fade-in speed, alpha per second (about half a second); fade-outs run twice as fast.
    static constexpr double FADE_IN_SPEED = 2, FADE_OUT_SPEED = 4;
    /// Below this alpha a fading bubble counts as gone.
    static constexpr float GONE_ALPHA = 0.01f;
    /// Drawing order of a bubble beside the function menu: just above the menu.
    static constexpr int FUNCTION_MENU_SORTING_ORDER = 5001;
    /// The layout's aspect (4:3 and 16:9 are corrected against it); at twice as wide as high or more, the
    /// view is treated as 4:3 plus this much extra width per unit of aspect past 2.
    static constexpr double BASE_ASPECT = 1.3333334, ASPECT_CORRECTION = 0.1, WIDE_SCREEN_DIVISOR = 5;
};

} // namespace game
