#include "game/editor/menu_hint.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/vantro_util.h"
#include "game/screens/line_breaks.h"
#include "game/screens/localizations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

using engine::SceneObject;
using engine::TextAlignment;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec3;

REGISTER_COMPONENT(MenuHint);

namespace {

constexpr std::string_view ARROW = "TutorialArrow";
constexpr std::string_view OWN_ARROW = "none";
constexpr std::string_view TEXT_CHILD = "HintText";
constexpr std::string_view BUBBLE_CHILD = "Bubble";
// No fixed viewport coordinate: the bubble takes its world point's.
constexpr float FREE = -1;

// The sign's painted field, inside its brass rim, is a long lozenge: a band with a round end on each side,
// each centred where an end piece meets the middle. Its radius, as a part of the sign's half height (38 of
// the art's 50).
constexpr double FIELD_RADIUS = 0.765;
// Room between the words (their rows' box) and the brass rim, in template units (screen pixels).
constexpr double PAD = 9;
// How high up a round end the words' corners may reach, as a part of its radius inside the padding: the
// sign grows taller for words of two rows or more rather than push them out along a flat curve.
constexpr double CORNER_REACH = 0.84;
// How deep into the sign the arrow's tail reaches, as parts of the sign's height and of its end's width.
constexpr double TAIL_INTO_HEIGHT = 0.22, TAIL_INTO_END = 0.55;

// ---- characters

/// Hangul, kana, ideographs and full-width marks: as wide as two Latin letters.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

/// Written without spaces between words: Chinese and Japanese (Korean keeps its spaces).
bool IsUnspaced(char32_t c) { return IsWide(c) && !(c >= 0xAC00 && c <= 0xD7A3) && !(c >= 0x1100 && c <= 0x115F); }

/// Marks that never begin a line: closing punctuation, the long vowel and the small kana.
bool IsClosingMark(char32_t c) { return LineBreaks::NeverBeginsARow(c); }

bool EndsAPhrase(char32_t c) { return LineBreaks::EndsAPhrase(c); }

int Width(char32_t c) { return IsWide(c) ? 2 : 1; }

TextAnchor AnchorOf(HintDirectionType direction) {
    switch (direction) {
    case HintDirectionType::upright:
    case HintDirectionType::downright:
        return TextAnchor::MiddleRight;
    case HintDirectionType::centermidle:
        return TextAnchor::MiddleCenter;
    default:
        return TextAnchor::MiddleLeft;
    }
}

/// The arrow's code of a direction, and the way it points: (1, 1) is up and to the right.
std::string_view CodeOf(HintDirectionType direction) {
    switch (direction) {
    case HintDirectionType::upleft:
        return "UL";
    case HintDirectionType::upright:
        return "UR";
    case HintDirectionType::downleft:
        return "DL";
    case HintDirectionType::downright:
        return "DR";
    default:
        return "";
    }
}

engine::Vec2 PointingOf(HintDirectionType direction) {
    switch (direction) {
    case HintDirectionType::upleft:
        return {-1, 1};
    case HintDirectionType::upright:
        return {1, 1};
    case HintDirectionType::downleft:
        return {-1, -1};
    case HintDirectionType::downright:
        return {1, -1};
    default:
        return {0, 0};
    }
}

void CollectArrows(Transform& t, std::vector<SceneObject*>& into) {
    for (Transform* child : t.Children()) {
        if (child->object().Name().find(ARROW) != std::string::npos) into.push_back(&child->object());
        CollectArrows(*child, into);
    }
}

/// Width and height of what a sprite draws, in its parent's units.
engine::Vec2 SpriteSize(const engine::SpriteRenderer& sprite) {
    const engine::Bounds b = sprite.LocalBounds();
    const Vec3 s = sprite.transform().LocalScale();
    return {std::abs(b.Size().x * s.x), std::abs(b.Size().y * s.y)};
}

} // namespace

void MenuHint::Describe(engine::Fields& fields) {
    fields("showOnStart", showOnStart)("hintType", hintType)("hintDirectionType", hintDirectionType)(
        "waitThenFadeAwayThisHint", waitThenFadeAwayThisHint);
}

// ---- words

void MenuHint::SetText(const std::string& msg) {
    currentMessageText = msg;
    SetTexts(msg);
}

void MenuHint::SetTexts(const std::string& msg) {
    WriteAllTexts(RadbrytDennaDjavel(msg));
    if (_laidOut) LayOutBubble();
}

void MenuHint::WriteAllTexts(const std::string& text) {
    for (engine::TextMesh* mesh : GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

std::string MenuHint::RadbrytDennaDjavel(std::string_view str) {
    std::vector<char32_t> cps;
    for (size_t offset = 0; offset < str.size();) cps.push_back(engine::utf8::Next(str, offset));
    std::string out;
    auto emit = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) engine::utf8::Append(out, cps[i]);
    };
    auto columnsOf = [&](size_t from, size_t to) {
        int columns = 0;
        for (size_t i = from; i < to; ++i) columns += Width(cps[i]);
        return columns;
    };
    size_t start = 0;
    while (start < cps.size()) {
        // The longest head of the remainder that fits on a line.
        size_t fit = 0;
        int columns = 0;
        while (start + fit < cps.size() && columns + Width(cps[start + fit]) <= MAX_LINE_LENGTH)
            columns += Width(cps[start + fit++]);
        // Closing marks of Chinese and Japanese that are all that is left over hang past the line's end
        // rather than take a character of the last word down with them.
        const bool onlyMarksLeft = fit > 0 && std::all_of(cps.begin() + long(start + fit), cps.end(),
                                                          [](char32_t c) { return IsUnspaced(c) && IsClosingMark(c); });
        if (start + fit == cps.size() || onlyMarksLeft) {
            emit(start, cps.size());
            break;
        }
        fit = std::max<size_t>(fit, 1);
        size_t cut = 0;
        bool dropSpace = false;
        for (size_t p = fit; p >= 2 && !cut; --p)
            if (cps[start + p] == U' ') cut = p, dropSpace = true;
        // Without spaces: best after a comma or a full stop, in the line's second half or where all that
        // follows it fits on the next line; next where a word most likely begins, in the line's second
        // half; else between any two characters that a line may begin with.
        for (size_t p = fit; p >= 1 && !cut; --p) {
            const bool late = p >= fit / 2 || columnsOf(start + p, cps.size()) <= MAX_LINE_LENGTH;
            if (late && EndsAPhrase(cps[start + p - 1]) && !IsClosingMark(cps[start + p])) cut = p;
        }
        for (size_t p = fit; p >= std::max<size_t>(1, fit / 2) && !cut; --p)
            if (LineBreaks::BeginsAWord(cps[start + p - 1], cps[start + p])) cut = p;
        for (size_t p = fit; p >= 1 && !cut; --p) {
            const char32_t before = cps[start + p - 1], after = cps[start + p];
            if ((IsUnspaced(before) || IsUnspaced(after)) && !IsClosingMark(after)) cut = p;
        }
        if (!cut) cut = fit; // a run too long for a line and with no place to break: cut it
        emit(start, start + cut);
        out += '\n';
        start += cut + (dropSpace ? 1 : 0);
    }
    return out;
}

// ---- the first frame

void MenuHint::Start() {
    _transform = &transform();
    if (SceneObject* text = VantroUtil::GetChildByName(object(), TEXT_CHILD)) {
        msgText = text->GetComponent<engine::TextMesh>();
        if (SceneObject* shadow = VantroUtil::GetChildByName(*text, "Shadow"))
            msgTextShadow = shadow->GetComponent<engine::TextMesh>();
        if (SceneObject* gray = VantroUtil::GetChildByName(*text, "3DEffect"))
            msgText3deffect = gray->GetComponent<engine::TextMesh>();
    }
    originalWhiteColor = engine::Color::White();
    if (msgTextShadow) originalShadowColor = msgTextShadow->color;
    if (msgText3deffect) originalGrayColor = msgText3deffect->color;
    Localize();

    if (showOnStart)
        StartRoutine("WaitAndFade", WaitAndFade());
    else
        object().SetActive(false);

    if (hintDirectionType == HintDirectionType::none) {
        RemoveTutorialHintArrowsExceptTheOneContainingThisString(OWN_ARROW);
        LayOutBubble();
        return;
    }
    if (keepCreatorsPlace) {
        RemoveTutorialHintArrowsExceptTheOneContainingThisString(CodeOf(hintDirectionType));
        SetTextAnchors(AnchorOf(hintDirectionType), TextAlignment::Left);
        SetTexts(currentMessageText);
        LayOutBubble();
        return;
    }

    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    _transform->SetParent(&camera->transform());
    _transform->SetLocalPosition({0, 0, HINT_DEPTH});
    worldPositionzDeepth = HINT_DEPTH;

    // Screen measures: the placements are made for 4:3 and corrected for wider views.
    const engine::Rect area = camera->View().pixelRect;
    const double W = area.width, H = std::max(1.0, area.height);
    double a = W / H, w = 0;
    if (int(W) / int(H) >= 2) {
        engine::Log::Debug("Quillomar: Screen.width: {} Screen.height: {}", W, H);
        engine::Log::Debug("Quillomar: (Screen.width / Screen.height) {}", W / H);
        engine::Log::Debug("Quillomar: addForWideScreen: {}", W / H - 2);
        a = BASE_ASPECT;
        w = (W / H - 2) / WIDE_SCREEN_DIVISOR;
    }
    const double d = (a - BASE_ASPECT) * ASPECT_CORRECTION;
    Transform* cameraTransform = &camera->transform();

    switch (hintType) {
    case HintType::tutorialStartButton:
    case HintType::tutorialStopButton:
        SetToViewportPoint(0.85 + d - w, 0.8);
        break;
    case HintType::tutorialInventory:
        engine::Log::Debug("Quillomar: HintType.tutorialInventory");
        SetToViewportPoint(0.15 - d + w, 0.16);
        break;
    case HintType::tutorialCheese:
        engine::Log::Debug("Quillomar: Cheese");
        SetToPositionOfWorldSpace(true, float(w + FOLLOW_OFFSET_X), float(FOLLOW_OFFSET_Y), nullptr, FREE, FREE);
        break;
    case HintType::tutorialPhysicsTab:
        SetToPositionOfWorldSpace(false, 0.05f, 0, cameraTransform, FREE, 0.25f);
        break;
    case HintType::tutorialBallIntroduction:
        SetToPositionOfWorldSpace(false, 0.05f, 0, cameraTransform, FREE, 0.2f);
        break;
    case HintType::tutorialBallPlacementIntroduction:
    case HintType::tutorialOldLadyPlacementIntroduction:
    case HintType::tutorialOldLadyPickBallIntroduction:
    case HintType::tutorialHorizontalPlatformToInventionTabDrag:
        SetToPositionOfWorldSpace(true, float(FOLLOW_OFFSET_X), float(FOLLOW_OFFSET_Y), nullptr, FREE, FREE);
        break;
    case HintType::tutorialConsequenceTab:
    case HintType::tutorialInventionTab:
        SetToPositionOfWorldSpace(false, -0.05f, 0, cameraTransform, FREE, 0.25f);
        break;
    case HintType::tutorialOldLadyIntroduction:
        // Beside her tray icon, wherever the tray has put it, as the ball's is.
        SetToPositionOfWorldSpace(false, 0.05f, 0, cameraTransform, FREE, 0.2f);
        break;
    case HintType::tutorialFunctionMenu:
        SetToPositionOfFunctionMenu({0.125 - d + w, 0.825, 0});
        break;
    case HintType::tutorialFunctionMenuSave:
        SetToPositionOfFunctionMenu({0.2 - d + w, 0.4, 0});
        break;
    case HintType::tutorialFunctionMenuPlayMode:
        SetToPositionOfFunctionMenu({0.2 - d + w, 0.6, 0});
        break;
    default:
        break; // the menus' own hints and the introduction stay in the middle of the view
    }

    const bool centred = hintDirectionType == HintDirectionType::centermidle;
    const std::string_view code = CodeOf(hintDirectionType);
    if (centred) {
        std::vector<SceneObject*> arrows;
        CollectArrows(*_transform, arrows);
        for (SceneObject* arrow : arrows) arrow->SetActive(false);
    } else {
        RemoveTutorialHintArrowsExceptTheOneContainingThisString(code);
    }
    SetTextAnchors(AnchorOf(hintDirectionType), centred ? TextAlignment::Right : TextAlignment::Left);
    SetTexts(currentMessageText);
    LayOutBubble();
    KeepOnScreen();
}

void MenuHint::KeepOnScreen() {
    engine::Camera* camera = engine::Camera::Main();
    SceneObject* bubble = VantroUtil::GetChildByName(object(), BUBBLE_CHILD);
    if (!camera || !bubble || _mirrorAboutX < 0) return;
    engine::Bounds sign;
    for (const engine::SpriteRenderer* sprite : bubble->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sign.Encapsulate(sprite->WorldBounds());
    if (sign.IsEmpty()) return;
    const double left = camera->WorldToViewportPoint(sign.min).x, right = camera->WorldToViewportPoint(sign.max).x;
    if (left >= 0 && right <= 1) return;
    // The sign would leave the view: the bubble turns to the other side of what it points at.
    switch (hintDirectionType) {
    case HintDirectionType::upleft:
        hintDirectionType = HintDirectionType::upright;
        break;
    case HintDirectionType::upright:
        hintDirectionType = HintDirectionType::upleft;
        break;
    case HintDirectionType::downleft:
        hintDirectionType = HintDirectionType::downright;
        break;
    case HintDirectionType::downright:
        hintDirectionType = HintDirectionType::downleft;
        break;
    default:
        return;
    }
    Vec3 at = camera->WorldToViewportPoint(_transform->Position());
    at.x = 2 * _mirrorAboutX - at.x;
    _transform->SetPosition(camera->ViewportToWorldPoint(at));
    _followOffsetX = -_followOffsetX;
    std::vector<SceneObject*> arrows;
    CollectArrows(*_transform, arrows);
    for (SceneObject* arrow : arrows) arrow->SetActive(true);
    RemoveTutorialHintArrowsExceptTheOneContainingThisString(CodeOf(hintDirectionType));
    SetTextAnchors(AnchorOf(hintDirectionType), TextAlignment::Left);
    LayOutBubble();
}

void MenuHint::Localize() {
    std::string text;
    switch (hintType) {
    case HintType::StartButton:
        text = Localizations::GetStartButtonHint();
        break;
    case HintType::PlayModeButton:
        text = Localizations::GetPlayModeButtonHint();
        break;
    case HintType::EditModeButton:
        text = Localizations::GetEditModeButtonHint();
        break;
    case HintType::Inventory:
        text = Localizations::GetInventoryTabHint();
        break;
    case HintType::FriendsList:
        text = Localizations::GetFriendsListHint();
        break;
    default:
        break;
    }
    for (engine::TextMesh* mesh : {msgText.Get(), msgTextShadow.Get(), msgText3deffect.Get()})
        if (mesh) mesh->text = text;
}

void MenuHint::SetToViewportPoint(double x, double y) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    _transform->SetPosition(camera->ViewportToWorldPoint({x, y, worldPositionzDeepth}));
}

void MenuHint::SetToPositionOfWorldSpace(bool updateWithPosition, float viewPortOffsetX, float viewPortOffsetY,
                                         Transform* finalParent, float strictViewportPositionX,
                                         float strictViwePortPositionY) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    _transform->SetParent(nullptr);
    if (SceneObject* followed = objectInWorldSpace.Get())
        positionOfObjectInWorldSpace = followed->transform().Position();
    const Vec3 v = camera->WorldToViewportPoint(positionOfObjectInWorldSpace);
    if (strictViewportPositionX == FREE) _mirrorAboutX = v.x;
    const double x = (strictViewportPositionX == FREE ? v.x : strictViewportPositionX) + viewPortOffsetX;
    const double y = (strictViwePortPositionY == FREE ? v.y : strictViwePortPositionY) + viewPortOffsetY;
    SetToViewportPoint(x, y);
    _transform->SetParent(finalParent);
    updateWithPositionOfObjectInWOrldSpace = updateWithPosition;
}

void MenuHint::SetToPositionOfFunctionMenu(const Vec3& viewportPosition) {
    SetToViewportPoint(viewportPosition.x, viewportPosition.y);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = FUNCTION_MENU_SORTING_ORDER;
}

void MenuHint::RemoveTutorialHintArrowsExceptTheOneContainingThisString(std::string_view thisString) {
    std::vector<SceneObject*> arrows;
    CollectArrows(*_transform, arrows);
    for (SceneObject* arrow : arrows)
        if (thisString.empty() || arrow->Name().find(thisString) == std::string::npos) arrow->SetActive(false);
}

void MenuHint::SetTextAnchors(TextAnchor anchor, TextAlignment alignment) {
    for (engine::TextMesh* mesh : GetComponentsInChildren<engine::TextMesh>(true)) {
        mesh->anchor = anchor;
        mesh->alignment = alignment;
    }
}

// ---- the sign's layout

void MenuHint::LayOutBubble() {
    _laidOut = true;
    SceneObject* textObject = VantroUtil::GetChildByName(object(), TEXT_CHILD);
    SceneObject* bubble = VantroUtil::GetChildByName(object(), BUBBLE_CHILD);
    engine::TextMesh* text = msgText.Get();
    if (!textObject || !bubble || !text) return;
    SceneObject* leftCap = VantroUtil::GetChildByName(*bubble, "LeftCap");
    SceneObject* middle = VantroUtil::GetChildByName(*bubble, "Middle");
    SceneObject* rightCap = VantroUtil::GetChildByName(*bubble, "RightCap");
    auto* capSprite = leftCap ? leftCap->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto* middleSprite = middle ? middle->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!capSprite || !middleSprite || !rightCap) return;

    // Everything is worked out in the bubble's own units; the words and the sign may carry a scale of their
    // own (a bubble that hangs in a button's units), and the rim's padding goes with the words' size.
    const double ts = std::abs(textObject->transform().LocalScale().x);
    const double bs = std::max(1e-12, std::abs(bubble->transform().LocalScale().x));
    const double pad = PAD * ts;

    // The sign: tall enough that the padded words fit its field, its ends scaled with it, its middle as long
    // as the words need once their corners have taken what room the round ends give.
    const engine::Bounds textBounds = text->LocalBounds();
    const Vec3 textSize = textBounds.Size() * ts;
    const engine::Bounds capArt = capSprite->LocalBounds();
    const double capArtHeight = std::max(1e-9, capArt.Size().y * bs), capArtWidth = capArt.Size().x * bs;
    // The words' far corners keep `pad` from the rim where it curves round the ends, as their rows do
    // along the middle.
    const double halfRows = textSize.y / 2;
    const double radius = std::max(FIELD_RADIUS * capArtHeight / 2, halfRows / CORNER_REACH + pad);
    const double height = 2 * radius / FIELD_RADIUS;
    const double k = height / capArtHeight;
    const double capWidth = capArtWidth * k;
    const double intoEnd = std::sqrt(std::max(0.0, (radius - pad) * (radius - pad) - halfRows * halfRows));
    const double inset = capWidth - intoEnd; // from the sign's end to the words' near edge
    const double width = std::max(2 * capWidth, textSize.x + 2 * inset);
    const double middleWidth = width - 2 * capWidth;
    const double middleArtWidth = std::max(1e-12, middleSprite->LocalBounds().Size().x * bs);

    // Where the sign lies: around the words where the template put them; with an arrow, beside its tail.
    Vec3 textAt = textObject->transform().LocalPosition();
    double left = 0, bottom = 0;
    const engine::Vec2 pointing = PointingOf(hintDirectionType);
    SceneObject* arrow = nullptr;
    if (pointing.x != 0) {
        std::vector<SceneObject*> arrows;
        CollectArrows(*_transform, arrows);
        for (SceneObject* each : arrows)
            if (each->IsActiveSelf()) arrow = each;
    }
    if (arrow) {
        // The arrow's tip is the bubble's origin; its tail reaches a little into the sign's near end.
        const auto* arrowSprite = arrow->GetComponent<engine::SpriteRenderer>();
        const engine::Vec2 arrowSize = arrowSprite ? SpriteSize(*arrowSprite) : engine::Vec2(0);
        const double tailX = -pointing.x * arrowSize.x, tailY = -pointing.y * arrowSize.y;
        const double nearX = tailX + pointing.x * capWidth * TAIL_INTO_END;
        const double nearY = tailY + pointing.y * height * TAIL_INTO_HEIGHT;
        left = pointing.x > 0 ? nearX - width : nearX;
        bottom = pointing.y > 0 ? nearY - height : nearY;
        textAt.x = pointing.x > 0 ? left + width - inset : left + inset;
        textAt.y = bottom + height / 2;
        textObject->transform().SetLocalPosition(textAt);
    } else {
        const double centreX = textAt.x + textBounds.Center().x * ts, centreY = textAt.y + textBounds.Center().y * ts;
        left = centreX - width / 2;
        bottom = centreY - height / 2;
    }

    // The pieces, in the sign's units.
    const double midY = (bottom + height / 2) / bs;
    const double z = bubble->transform().LocalPosition().z;
    bubble->transform().SetLocalPosition({0, 0, z});
    leftCap->transform().SetLocalPosition({(left + capWidth / 2) / bs, midY, 0});
    leftCap->transform().SetLocalScale({k, k, 1});
    middle->transform().SetLocalPosition({(left + capWidth + middleWidth / 2) / bs, midY, 0});
    middle->transform().SetLocalScale({middleWidth / middleArtWidth, k, 1});
    rightCap->transform().SetLocalPosition({(left + width - capWidth / 2) / bs, midY, 0});
    rightCap->transform().SetLocalScale({k, k, 1});
}

// ---- following

void MenuHint::LateUpdate() {
    if (!updateWithPositionOfObjectInWOrldSpace) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (SceneObject* followed = objectInWorldSpace.Get())
        positionOfObjectInWorldSpace = followed->transform().Position();
    const Vec3 v = camera->WorldToViewportPoint(positionOfObjectInWorldSpace);
    SetToViewportPoint(v.x + _followOffsetX, v.y + FOLLOW_OFFSET_Y);
}

// ---- fades

std::vector<engine::SpriteRenderer*> MenuHint::Sprites() const {
    return GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void MenuHint::Paint(const engine::Color& white, const engine::Color& shadow, const engine::Color* gray) {
    for (engine::SpriteRenderer* sprite : Sprites()) sprite->color = white;
    if (msgText) msgText->color = white;
    if (msgTextShadow) msgTextShadow->color = shadow;
    if (gray && msgText3deffect) msgText3deffect->color = *gray;
}

void MenuHint::Appear() {
    interruptDisappear = true;
    object().SetActive(true);
    StartRoutine("AppearRoutine", AppearRoutine());
}

void MenuHint::Disappear(bool immediatlyDestroy) {
    interruptAppear = true;
    if (immediatlyDestroy) SceneObject::Destroy(&object());
    if (object().IsActiveInHierarchy()) StartRoutine("DisappearRoutine", DisappearRoutine(false));
}

void MenuHint::DisappearAndDestroy() {
    interruptAppear = true;
    if (object().IsActiveInHierarchy()) StartRoutine("DisappearRoutine", DisappearRoutine(true));
}

engine::Routine MenuHint::AppearRoutine() {
    interruptAppear = false;
    engine::Color white = originalWhiteColor.WithAlpha(0);
    engine::Color shadow = originalShadowColor.WithAlpha(0);
    engine::Color gray = originalGrayColor.WithAlpha(0);
    while (white.a < 1 && !interruptAppear) {
        const float step = float(FADE_IN_SPEED * engine::Time::SmoothDelta());
        white.a = std::min(1.0f, white.a + step);
        shadow.a = std::min(originalShadowColor.a, shadow.a + step);
        gray.a = std::min(1.0f, gray.a + step);
        Paint(white, shadow, &gray);
        co_await engine::NextFrame();
    }
}

engine::Routine MenuHint::DisappearRoutine(bool destroyOnComplete) {
    interruptDisappear = false;
    const std::vector<engine::SpriteRenderer*> sprites = Sprites();
    engine::Color white = sprites.empty() ? originalWhiteColor : sprites.front()->color;
    engine::Color shadow = msgTextShadow ? msgTextShadow->color : originalShadowColor;
    engine::Color gray = msgText3deffect ? msgText3deffect->color : originalGrayColor;
    while (white.a > GONE_ALPHA && !interruptDisappear) {
        const float step = float(FADE_OUT_SPEED * engine::Time::SmoothDelta());
        white.a -= step;
        shadow.a = std::max(0.0f, shadow.a - step);
        gray.a -= step;
        Paint(white, shadow, &gray);
        co_await engine::NextFrame();
    }
    if (interruptDisappear) co_return;
    if (destroyOnComplete)
        SceneObject::Destroy(&object());
    else
        object().SetActive(false);
}

engine::Routine MenuHint::WaitAndFade() {
    co_await engine::Seconds(WAIT_BEFORE_FADE);
    if (!waitThenFadeAwayThisHint) co_return;
    engine::Color white = originalWhiteColor;
    engine::Color shadow = originalShadowColor;
    while (white.a > GONE_ALPHA) {
        const float step = float(FADE_IN_SPEED * engine::Time::SmoothDelta());
        white.a -= step;
        shadow.a = std::max(0.0f, shadow.a - step);
        Paint(white, shadow, nullptr);
        co_await engine::NextFrame();
    }
    SceneObject::Destroy(&object());
}

} // namespace game
