/*
 * Builds a reward headline from a template, fills and wraps its rows, and runs its fades as
 * frame-by-frame routines. The static makers set the reward type and timing on the new object; the
 * type must be in place before `Start`, which picks the texts and the number of fading rows from
 * it. `Start` then localizes, wraps, remembers the colours and launches the appear routine. That
 * routine hands over to the disappear routine when `autofade` is set; otherwise `Disappear` does.
 * Both fades take their tints from the header and its shadow, and the fade out ends by destroying
 * the whole object.
 */
#include "game/progress/chapter_reward_text.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/screens/line_breaks.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game {

using engine::Color;
using engine::TextMesh;

REGISTER_COMPONENT(ChapterRewardText);

namespace {

/// The pieces of a text between its line breaks ("\n" and "\r" each end one; empty pieces stay).
std::vector<std::string_view> Pieces(std::string_view text) {
    // The pieces are views into `text`, so the string behind it must outlive them and stay
    // unchanged while they are used.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // The loop runs one step past the last character so that the final piece is stored too.
    // "a\r\nb" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// Replaces the mesh's whole colour, not just its alpha, so a row takes the tint passed in. A
// missing mesh is skipped, since a template need not have every row.
void SetAlpha(TextMesh* mesh, const Color& color, double alpha) {
    if (mesh) mesh->color = Color(color.r, color.g, color.b, float(alpha));
}

double AlphaOf(const TextMesh* mesh) { return mesh ? double(mesh->color.a) : 1.0; }

} // namespace

void ChapterRewardText::Describe(engine::Fields& fields) {
    fields("header", header)("headerShadow", headerShadow)("subtext", subtext)("subtextShadow", subtextShadow);
    fields("subtext2", subtext2)("subtextShadow2", subtextShadow2);
    fields("rewardType", rewardType)("duration", duration)("autofade", autofade);
}

engine::SceneObject* ChapterRewardText::Make(RewardType type, bool presentationTemplate) {
    engine::SceneObject* made = engine::Templates::Instantiate(presentationTemplate ? NEW_CHAPTER_TEMPLATE : TEMPLATE);
    if (!made) return nullptr;
    if (auto* headline = made->GetComponent<ChapterRewardText>()) headline->rewardType = type;
    return made;
}

engine::SceneObject* ChapterRewardText::Show(RewardType _rewardType, float showForSeconds) {
    // Only a new chapter uses the presentation template; every other type shares the ordinary one.
    engine::SceneObject* made = Make(_rewardType, _rewardType == RewardType::Chapter);
    if (!made) return nullptr;
    if (auto* headline = made->GetComponent<ChapterRewardText>()) {
        headline->duration = showForSeconds;
        headline->autofade = true;
    }
    return made;
}

void ChapterRewardText::Show(RewardType _rewardType, float showForSeconds, float z) {
    if (engine::SceneObject* made = Show(_rewardType, showForSeconds)) {
        // x and y stay as the template placed them; only the depth changes.
        engine::Vec3 position = made->transform().Position();
        position.z = z;
        made->transform().SetPosition(position);
    }
}

ChapterRewardText* ChapterRewardText::ShowEndless(RewardType _rewardType, float z) {
    engine::SceneObject* made = Make(_rewardType, false);
    auto* headline = made ? made->GetComponent<ChapterRewardText>() : nullptr;
    if (!headline) return nullptr;
    engine::Vec3 position = made->transform().Position();
    position.z = z;
    made->transform().SetPosition(position);
    headline->duration = 0;
    // With `autofade` off the appear routine ends once the rows are visible, so `duration` is
    // never waited for.
    headline->autofade = false;
    return headline;
}

void ChapterRewardText::Disappear() {
    // Which of the two names is running depends on the reward type, so both are stopped. An appear
    // routine left running would keep raising the alphas that the fade out lowers.
    StopRoutine("AppearRoutine");
    StopRoutine("AppearRoutineFor3Rows");
    StartRoutine("DisappearRoutine", DisappearRoutine());
}

// The order matters: wrapping measures the localized text, and the colours must be read before the
// appear routine sets the alphas to 0. Without a header or its shadow the default white or black
// stays in use.
void ChapterRewardText::Start() {
    Localize();
    FitTextOnScreen();
    if (header) originalWhiteColor = header->color;
    if (headerShadow) originalShadowColor = headerShadow->color;
    if (rewardType == RewardType::Crown)
        StartRoutine("AppearRoutineFor3Rows", AppearRoutine(3));
    else
        StartRoutine("AppearRoutine", AppearRoutine(2));
}

void ChapterRewardText::Localize() {
    std::array<std::string, 3> rows;
    switch (rewardType) {
    case RewardType::Rocket:
        rows = {Localizations::GetChapterRewardTitle(), Localizations::GetChapterRewardSubtextRocket(), ""};
        break;
    case RewardType::Fish:
        rows = {Localizations::GetRateUsRewardHeader(), Localizations::GetRateUsRewardSubtext(), ""};
        break;
    case RewardType::Background:
        rows = {Localizations::GetChapterRewardTitle(), Localizations::GetChapterRewardSubtextBackground(), ""};
        break;
    case RewardType::Crown:
        rows = {Localizations::GetCrowningCeremonyHeader(), Localizations::GetCrowningCeremonySubtext1(),
                Localizations::GetCrowningCeremonySubtext2()};
        break;
    case RewardType::Chapter:
        // The empty second row still takes part in the two-row fade, so with its mesh present the
        // headline counts as fully shown after about one second, not half a second.
        rows = {Localizations::NewChapterPresentation(), "", ""};
        break;
    case RewardType::ChapterComplete:
        rows = {Localizations::GetLevelCompletedTitle(), Localizations::GetChapterRewardTitle(), ""};
        break;
    }
    const std::array<std::pair<TextMesh*, TextMesh*>, 3> meshes{{{header.Get(), headerShadow.Get()},
                                                                 {subtext.Get(), subtextShadow.Get()},
                                                                 {subtext2.Get(), subtextShadow2.Get()}}};
    for (size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i].first) meshes[i].first->text = rows[i];
        if (meshes[i].second) meshes[i].second->text = rows[i];
    }
}

void ChapterRewardText::FitTextOnScreen() {
    const std::array<std::pair<TextMesh*, TextMesh*>, 3> meshes{{{header.Get(), headerShadow.Get()},
                                                                 {subtext.Get(), subtextShadow.Get()},
                                                                 {subtext2.Get(), subtextShadow2.Get()}}};
    for (const auto& [row, shadow] : meshes) {
        if (!row) continue;
        // This call also rewrites the row itself. The shadow is not measured but receives the
        // finished text, so both break at the same places.
        const std::string text = GetTrimmedText(*row);
        if (shadow) shadow->text = text;
    }
}

std::string ChapterRewardText::GetTrimmedText(TextMesh& textMesh) {
    if (MenuTextBox::IsTextWithoutSpace()) return GetTrimmedTextWithoutSpacing(textMesh);
    return Trim(textMesh, false);
}

std::string ChapterRewardText::GetTrimmedTextWithoutSpacing(TextMesh& textMesh) { return Trim(textMesh, true); }

std::string ChapterRewardText::Trim(TextMesh& textMesh, bool withoutSpaces) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return textMesh.text;
    // Twice the orthographic size is the view's height, and the aspect turns it into the width.
    // With aspect 0.5 and size 100 the view is 100 wide and the limit is 80.
    const double limit = camera->View().Aspect() * 2 * camera->orthographicSize * MAX_VIEW_WIDTH;
    std::string oneLine;
    for (std::string_view piece : Pieces(textMesh.text)) oneLine += piece;
    // Kept because the mesh is about to hold the joined text for measuring, while `Wrap` still
    // needs the original line breaks.
    const std::string original = textMesh.text;
    textMesh.text = oneLine;
    const double width = textMesh.WorldBounds().Size().x;
    textMesh.text = Wrap(original, width, limit, withoutSpaces);
    return textMesh.text;
}

// Works from an average character width, not from the real width of each word. "new chapter open"
// has 16 characters; at width 160 each counts 10. With a limit of 120, "new " brings the line to
// 40, "chapter" would end at 110 and fits, and "open" would end at 160, so the result is "new
// chapter \nopen ".
std::string ChapterRewardText::Wrap(std::string_view text, double width, double maxWidth, bool withoutSpaces) {
    const std::vector<std::string_view> pieces = Pieces(text);
    std::string oneLine;
    for (std::string_view piece : pieces) oneLine += piece;
    const size_t characters = engine::utf8::Length(oneLine);
    // The test for no characters also keeps the division below from dividing by zero.
    if (width <= maxWidth || characters == 0) return oneLine;
    const double charWidth = width / double(characters);
    std::string wrapped;
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (p > 0) wrapped += '\n';
        if (withoutSpaces) {
            // At least one character a line, or the cut would never end.
            wrapped += LineBreaks::CutRow(pieces[p], std::max<size_t>(1, size_t(maxWidth / charWidth)));
            continue;
        }
        double line = 0;
        std::string_view rest = pieces[p];
        for (bool first = true;; first = false) {
            const size_t blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            const double length = double(engine::utf8::Length(word));
            // The blank after the word is not counted here, so a word may end exactly at the
            // limit. The first word of a piece goes in even when it is too wide alone, as a break
            // before it would only leave an empty line.
            if (!first && line + charWidth * length > maxWidth) {
                wrapped += '\n';
                line = 0;
            }
            wrapped += word;
            wrapped += ' ';
            line += charWidth * (length + 1);
            if (blank == std::string_view::npos) break;
            rest.remove_prefix(blank + 1);
        }
    }
    return wrapped;
}

// `rows` must be 1 to 3. Each row gains alpha 2 per second after its delay, so two rows take about
// 1 second and three about 2.
engine::Routine ChapterRewardText::AppearRoutine(int rows) {
    const std::array<std::pair<TextMesh*, TextMesh*>, 3> meshes{{{header.Get(), headerShadow.Get()},
                                                                 {subtext.Get(), subtextShadow.Get()},
                                                                 {subtext2.Get(), subtextShadow2.Get()}}};
    const std::array<double, 3> delays{0, SECOND_ROW_DELAY, THIRD_ROW_DELAY};
    std::array<double, 3> text{}, shadow{};
    for (int i = 0; i < rows; ++i) {
        SetAlpha(meshes[size_t(i)].first, originalWhiteColor, 0);
        SetAlpha(meshes[size_t(i)].second, originalShadowColor, 0);
    }
    // The last row starts latest, so its full alpha means the earlier rows are done as well.
    TextMesh* last = meshes[size_t(rows - 1)].first;
    for (double elapsed = 0; AlphaOf(last) < 1; elapsed += engine::Time::Delta()) {
        const double step = FADE_SPEED * engine::Time::SmoothDelta();
        for (int i = 0; i < rows; ++i) {
            if (i > 0 && elapsed <= delays[size_t(i)]) continue;
            text[size_t(i)] += step;
            // The shadow stops at its own original alpha: one of 0.5 is complete after a quarter
            // second while its text goes on to 1.
            shadow[size_t(i)] = std::min(shadow[size_t(i)] + step, double(originalShadowColor.a));
            SetAlpha(meshes[size_t(i)].first, originalWhiteColor, text[size_t(i)]);
            SetAlpha(meshes[size_t(i)].second, originalShadowColor, shadow[size_t(i)]);
        }
        if (!last) break;
        co_await engine::NextFrame();
    }
    if (!autofade) co_return;
    // The wait begins only when the rows are fully shown, so the fade in is not part of
    // `duration`.
    co_await engine::Seconds(duration);
    StartRoutine("DisappearRoutine", DisappearRoutine());
}

engine::Routine ChapterRewardText::DisappearRoutine() {
    // Starts from full alpha whatever the rows show now, so a headline dismissed halfway through
    // its fade in jumps to full first.
    double text = 1;
    double shadow = originalShadowColor.a;
    const std::array<TextMesh*, 3> rows{header.Get(), subtext.Get(), subtext2.Get()};
    const std::array<TextMesh*, 3> shadows{headerShadow.Get(), subtextShadow.Get(), subtextShadow2.Get()};
    while (text > GONE_ALPHA) {
        const double step = FADE_SPEED * engine::Time::SmoothDelta();
        text -= step;
        shadow = std::max(0.0, shadow - step);
        for (TextMesh* row : rows) SetAlpha(row, originalWhiteColor, text);
        for (TextMesh* row : shadows) SetAlpha(row, originalShadowColor, shadow);
        co_await engine::NextFrame();
    }
    // A pointer returned by `ShowEndless` must not be used after this point.
    engine::SceneObject::Destroy(&object());
}

} // namespace game
