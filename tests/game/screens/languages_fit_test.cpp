// Every language on the real chapter screen: the side menu's windows and a popup keep all their
// words inside their frames.
#include "chapter_screen_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_strip_button.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/window_content.h"
#include "game/screens/yes_no_popup.h"

#include <fmt/format.h>

namespace {

using game::Language;

// Walks through the languages the menu offers and, in each, opens five of the strip's windows and
// one popup, measuring the world bounds of their texts against the frame around them. The strip is
// opened once and stays open, so a popup has to be closed before the next language's clicks. Only
// left and right edges are compared; height is not looked at.
class LanguagesFitTest : public testing_support::ChapterScreenTest {
protected:
    /// The board's inner panel, where the windows' words belong: 330 either side of the strip's middle.
    static constexpr double PANEL_HALF_WIDTH = 330;

    /// Every visible text under `root` lies between `left` and `right`.
    static void ExpectInside(const engine::SceneObject& root, double left, double right, const std::string& where) {
        for (const engine::TextMesh* text : root.GetComponentsInChildren<engine::TextMesh>()) {
            // An empty text has no words that could stick out, so its bounds are not judged.
            if (text->text.empty()) continue;
            const engine::Bounds bounds = text->WorldBounds();
            EXPECT_GE(bounds.min.x, left) << where << ": \"" << text->text << "\"";
            EXPECT_LE(bounds.max.x, right) << where << ": \"" << text->text << "\"";
        }
    }
    // The limits follow the strip, wherever it stands: with its middle at 100 they are -230 and
    // 430. Time is run between the click and the measuring, so the window that was asked for is
    // the one showing.
    void ExpectWindowInside(const engine::Ref<game::MenuStripButton>& button, const char* name, Language language) {
        Click(button->object());
        Game().RunSeconds(0.3);
        const double middle = Strip().transform().Position().x;
        ExpectInside(Strip().object().transform().Find("Windows")->object(), middle - PANEL_HALF_WIDTH,
                     middle + PANEL_HALF_WIDTH, fmt::format("{} in {}", name, game::LanguageName(language)));
    }
};

TEST_F(LanguagesFitTest, TheWindowsAndAPopupKeepTheirWordsInTheirFrames) {
    OpenStrip();
    for (const Language language : game::MenuStripConfig::Instance().GetLocalizations()) {
        // Set before the windows are opened, so that each is shown and measured in this language.
        game::MenuStripConfig::Instance().UpdateGlobalLanguageSetting(language);
        ExpectWindowInside(Strip().quillomarButton, "the maker page", language);
        ExpectWindowInside(Strip().settingsButton, "the settings", language);
        ExpectWindowInside(Strip().languageButton, "the languages", language);
        ExpectWindowInside(Strip().infoButton, "the information", language);
        ExpectWindowInside(Strip().rateButton, "the rating window", language);

        game::YesNoPopup* popup = game::YesNoPopup::Open(game::Localizations::GetResetProgressConfirmMessage());
        Game().RunSeconds(0.6);
        // The popup has a frame of its own, so its limits are read from its board and not from the
        // strip's panel.
        const engine::Bounds board =
            popup->transform().Find("Board")->object().GetComponent<engine::SpriteRenderer>()->WorldBounds();
        ExpectInside(popup->object(), board.min.x, board.max.x,
                     fmt::format("the reset question in {}", game::LanguageName(language)));
        // Answering no closes the question without resetting anything, and the wait lets it go
        // before the next round.
        Click(*popup->noButton);
        Game().RunSeconds(0.6);
    }
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

} // namespace
