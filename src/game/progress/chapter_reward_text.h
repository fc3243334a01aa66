#pragma once
/// The big centred headline of a reward: a new chapter, a completed chapter, the crown, the rating fish.
/// Up to three rows, each with a shadow, fade in one after the other; the headline then waits, fades out
/// and destroys itself, or stays until its owner calls `Disappear`.
///
///     ChapterRewardText::Show(RewardType::ChapterComplete, 2.5f);
///
/// The texts are taken in the current language when the headline starts. A row wider than 80 % of the
/// view is wrapped between words (in runs of the characters that fit in languages written without blanks).

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/progress/reward_type.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class ChapterRewardText : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE = "GUI/ChapterRewardText";
    static constexpr std::string_view NEW_CHAPTER_TEMPLATE = "GUI/NewChapterPresentationText";

    void Describe(engine::Fields& fields) override;

    /// A headline that fades out `showForSeconds` after it is fully shown; null when its template is missing.
    static engine::SceneObject* Show(RewardType _rewardType, float showForSeconds);
    /// The same, standing at depth `z`.
    static void Show(RewardType _rewardType, float showForSeconds, float z);
    /// A headline at depth `z` that stays until `Disappear`; always the ordinary reward template.
    static ChapterRewardText* ShowEndless(RewardType _rewardType, float z);
    /// Fades every row out from full alpha, then destroys the headline.
    void Disappear();

    /// The rows of a text measuring `width` with a limit of `maxWidth`: the text's own line breaks are
    /// dropped; when it is too wide, each of its pieces is broken before a word (never its first) that
    /// would end past the limit, every word followed by a blank, the pieces on lines of their own. With
    /// `withoutSpaces` the pieces are cut into runs of as many characters as fit instead, a run ending
    /// earlier where the next would begin with a closing mark (see `LineBreaks`).
    static std::string Wrap(std::string_view text, double width, double maxWidth, bool withoutSpaces);

    engine::Ref<engine::TextMesh> header;
    engine::Ref<engine::TextMesh> headerShadow;
    engine::Ref<engine::TextMesh> subtext;
    engine::Ref<engine::TextMesh> subtextShadow;
    engine::Ref<engine::TextMesh> subtext2;
    engine::Ref<engine::TextMesh> subtextShadow2;
    engine::Color originalWhiteColor = engine::Color::White();
    engine::Color originalShadowColor{0, 0, 0, 1};
    RewardType rewardType = RewardType::Rocket;
    float duration = 0;
    bool autofade = true;

private:
    /// The share of the view's width a row may take.
    static constexpr double MAX_VIEW_WIDTH = 0.8;
    /// Alpha gained or lost per second while a row fades: half a second from nothing to full.
    static constexpr double FADE_SPEED = 2;
    /// Seconds after the start at which the second and the third row begin to appear.
    static constexpr double SECOND_ROW_DELAY = 0.5;
    static constexpr double THIRD_ROW_DELAY = 1.5;
    /// Below this alpha a fading headline is gone.
    static constexpr double GONE_ALPHA = 0.01;

    static engine::SceneObject* Make(RewardType type, bool presentationTemplate);
    void Start() override;
    void Localize();
    void FitTextOnScreen();
    /// One row wrapped to 80 % of the view: at words, or for a language without spaces at characters.
    std::string GetTrimmedText(engine::TextMesh& textMesh);
    std::string GetTrimmedTextWithoutSpacing(engine::TextMesh& textMesh);
    std::string Trim(engine::TextMesh& textMesh, bool withoutSpaces);
    engine::Routine AppearRoutine(int rows);
    engine::Routine DisappearRoutine();
};

} // namespace game
