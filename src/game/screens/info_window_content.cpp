/*
 * Builds the information page and scrolls it by finger or mouse wheel. Activate resets the
 * position and has CreateContent stack the texts and credits under one "Content" object, after
 * which SetScrollBounds measures how far the page may move. Drag, coast and wheel each set
 * scrollSpeed and call Scroll, which applies it within those bounds. The flag scrolling marks a
 * finger holding the page; it keeps other fingers out and ends a coast.
 */
#include "game/screens/info_window_content.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/screens/credits_block.h"
#include "game/screens/credits_database.h"
#include "game/screens/credits_list.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/text_drop_shadow.h"

#include <cmath>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(InfoWindowContent);

namespace {
constexpr std::string_view HEADER1 = "MenuStrip/Settings/InfoHeader1";
constexpr std::string_view HEADER2 = "MenuStrip/Settings/InfoHeader2";
constexpr std::string_view TEXT_BLOCK = "MenuStrip/Settings/InfoTextBlock";
// The space each piece leaves under itself: headings a part of their own height, texts a fixed gap.
constexpr double HEADER1_STEP = 1.5, HEADER2_STEP = 1.25, CREDITS_HEADER_STEP = 1.25;
constexpr double TEXT_GAP = 20;

double HeightOf(const SceneObject& object) {
    const auto* renderer = object.GetComponent<engine::Renderer>();
    // An object without a renderer counts as having no height, so it takes no room on the page.
    return renderer ? renderer->WorldBounds().Size().y : 0;
}
} // namespace

void InfoWindowContent::Start() {
    WindowContent::Start();
    // Activate returns the page to this place, which is the zero vector until Start has run.
    orgLocalPosition = transform().LocalPosition();
}

void InfoWindowContent::Activate(bool activate) {
    if (activate) {
        scrolling = false;
        // Must come before CreateContent, which takes the page's present height as the lower
        // scroll bound; building a page that is still scrolled would shift both bounds.
        transform().SetLocalPosition(orgLocalPosition);
        CreateContent();
    } else if (content) {
        scrolling = false;
        SceneObject::Destroy(content.Get());
        // Clearing the reference lets the next CreateContent build anew and ends a coast that
        // still runs. The credits hang under the content and go with it.
        content = nullptr;
        credits = nullptr;
    }
}

void InfoWindowContent::LoadGameInfo() {
    // Set before the read, so a missing or broken text is reported once and not at each opening.
    // The list of sections is then empty, and CreateContent goes straight to the credits.
    _infoLoaded = true;
    const std::optional<std::string> json = engine::Resources::ReadText(GAME_INFO);
    if (!json) {
        engine::Log::Error("The game's information {} is missing; the page shows only the credits", GAME_INFO);
        return;
    }
    std::string error;
    if (!GameInfoSectionData::ParseSections(*json, gameInfoSectionDatas, error))
        engine::Log::Error("The game's information {} cannot be read ({}); the page shows only the credits", GAME_INFO,
                           error);
}

// Needs content to be set, as the new object hangs under it. Returns null when the template cannot
// be made, and the callers then leave their y as it was, so no gap appears.
SceneObject* InfoWindowContent::AddText(std::string_view templateName, const std::string& text, double x, double y) {
    SceneObject* made = engine::Templates::Instantiate(templateName, &content->transform());
    if (!made) return nullptr;
    made->transform().SetLocalPosition({x, y, 0});
    if (auto* mesh = made->GetComponent<engine::TextMesh>()) mesh->text = text;
    return made;
}

void InfoWindowContent::CreateContent() {
    if (content) return;
    if (!_infoLoaded) LoadGameInfo();
    SceneObject& made = SceneObject::Create("Content", &transform());
    made.transform().SetLocalPosition(Vec3(0));
    // Set before the first AddText, which places its objects under it.
    content = &made;

    const engine::Color shadow = TextDropShadow::WindowColor();
    // The next free height, going down from 0. A first header 40 high moves it to -60, a second
    // one 30 high to -97.5, and a text block 200 high with its gap of 20 to -317.5.
    double y = 0;
    // Shared by all parts; each getter clears it before filling it.
    std::string text;
    for (const GameInfoSectionData& section : gameInfoSectionDatas) {
        if (section.GetLocalizedHeader1(text))
            if (SceneObject* header = AddText(HEADER1, text, 0, y)) {
                y -= HEADER1_STEP * HeightOf(*header);
                TextDropShadow::Add(*header, shadow);
            }
        if (section.GetLocalizedHeader2(text))
            if (SceneObject* header = AddText(HEADER2, text, 0, y)) {
                y -= HEADER2_STEP * HeightOf(*header);
                TextDropShadow::Add(*header, shadow);
            }
        if (section.GetLocalizedTextBlock(text))
            if (SceneObject* block = AddText(TEXT_BLOCK, text, 0, y)) {
                // Wrapping must come before the height is measured, because the added lines make
                // the block taller.
                if (auto* mesh = block->GetComponent<engine::TextMesh>()) MenuTextBox::WrapTextMesh(*mesh, TEXT_WIDTH);
                y -= HeightOf(*block) + TEXT_GAP;
            }
    }

    // Following the example above, -317.5 less the gap of 80 starts the credits at -397.5.
    double creditsY = y - CREDITS_GAP;
    if (SceneObject* header = AddText(HEADER1, Localizations::GetLocalizedCreditsHeader(), CREDITS_X, creditsY)) {
        // The anchor is changed to the middle so that the heading is centred on CREDITS_X and not
        // hung from the template's own anchor.
        if (auto* mesh = header->GetComponent<engine::TextMesh>()) mesh->anchor = engine::TextAnchor::MiddleCenter;
        TextDropShadow::Add(*header, shadow);
        creditsY -= CREDITS_HEADER_STEP * HeightOf(*header);
    }
    if (CreditsDatabase* database = CreditsDatabase::Instance()) {
        credits = database->CreateCreditsList();
        // Hung under the content first, so that the position and scale set next count from it and
        // the list is destroyed along with the page.
        credits->transform().SetParent(&content->transform());
        credits->transform().SetLocalPosition({CREDITS_X, creditsY, 0});
        credits->transform().SetLocalScale(Vec3(1));
    }
    // Comes last, since it measures where the finished credits end.
    SetScrollBounds();
}

void InfoWindowContent::SetScrollBounds() {
    // Content sits at local zero, so its world y equals that of the window, which is what Scroll
    // compares with the bounds.
    minScrollY = content ? content->transform().Position().y : transform().Position().y;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !credits) {
        // Equal bounds hold the page still when there is no camera or no credits to measure.
        maxScrollY = minScrollY;
        return;
    }
    const double screenBottom = camera->ViewportToWorldPoint({0, 0, camera->nearClip}).y;
    // The way up is the distance from the credits' end to the screen's bottom. With the bottom at
    // -300, the credits ending at -1100 and a first position of 200, the upper bound is 200 + 800
    // = 1000.
    maxScrollY = minScrollY + (screenBottom - credits->GetBoundingBox().min.y);
}

void InfoWindowContent::Scroll() {
    Vec3 at = transform().Position();
    // The speed is a distance for each call and not for each second, so a drag moves the page
    // exactly as far as the finger went.
    at.y += scrollSpeed;
    if (at.y > maxScrollY)
        at.y = maxScrollY;
    else if (at.y < minScrollY)
        at.y = minScrollY;
    transform().SetPosition(at);
}

// Touches are turned into world units, the unit of the bounds and of scrollSpeed. Without a camera
// the raw touch position is used.
Vec3 InfoWindowContent::WorldPoint(const GenericTouch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, camera->nearClip}) : touch.position;
}

void InfoWindowContent::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The first finger owns the page until it lifts; others are ignored meanwhile. Setting
    // scrolling below also stops a coast.
    if (scrolling || !content) return;
    finger = fingerId;
    scrolling = true;
    lastScrollPos = WorldPoint(touch);
}

void InfoWindowContent::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (!scrolling || fingerId != finger) return;
    const Vec3 at = WorldPoint(touch);
    // The last step of the drag stays in scrollSpeed and is what Coast starts from: moving from y
    // 100 to 112 leaves a speed of 12.
    scrollSpeed = at.y - lastScrollPos.y;
    lastScrollPos = at;
    Scroll();
}

void InfoWindowContent::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    if (!scrolling || fingerId != finger) return;
    // Must be cleared before Coast starts, because its loop runs only while no finger holds the
    // page.
    scrolling = false;
    StartRoutine("Coast", Coast());
}

void InfoWindowContent::OnCanceledTouch(const GenericTouch& touch, int fingerId) { OnEndedTouch(touch, fingerId); }

engine::Routine InfoWindowContent::Coast() {
    // From a speed of 12 the page coasts for 49 frames, as 12 times 0.95 to the 49th is about
    // 0.97, under the limit of 1. The damping is counted in frames, so the time this takes depends
    // on the frame rate.
    while (std::abs(scrollSpeed) > MIN_COAST_SPEED && !scrolling && content) {
        scrollSpeed *= COAST_DAMPING;
        Scroll();
        co_await engine::NextFrame();
    }
}

void InfoWindowContent::Update() {
    // The wheel is ignored while button 0 is down, so it cannot overwrite the speed of a drag.
    if (BaseComponentsSettings::appSuffix != BaseComponentsSettings::AppSuffix::STEAM || engine::Input::MouseButton(0))
        return;
    const double wheel = engine::Input::Wheel().y;
    if (wheel == 0) return;
    // Only the direction of the wheel counts: turns of -0.5 and -3 both move the page by -30. A
    // coast that still runs goes on from this speed.
    scrollSpeed = wheel < 0 ? -WHEEL_STEP : WHEEL_STEP;
    Scroll();
}

} // namespace game
