// The information page's data: the sections of "GameInfo" in every language, and the credits built
// from their asset, with the special blocks that show words of their own and the hidden sparkle.
#include "engine/core/resources.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/audio_block.h"
#include "game/screens/credits_block.h"
#include "game/screens/credits_database.h"
#include "game/screens/credits_list.h"
#include "game/screens/game_info_section_data.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/menu_text_box.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

// Two paths of data are checked: JSON text through ParseSections into sections whose optional
// parts map languages to strings, and the credits database through CreateCreditsList into a column
// of blocks compared with their records. The plain cases feed literal JSON, while the fixture's
// cases use the booted game's own data. The fixture adds its camera after the base set-up and
// unloads the database before the base tear-down, so the database doesn't outlive a case. The
// language in MenuStripConfig is shared as well, and the one case that changes it resets it
// itself.
class CreditsTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AddMainCamera();
    }
    void TearDown() override {
        CreditsDatabase::Unload();
        ScreensTest::TearDown();
    }
};

TEST(GameInfoSections, APartShowsOnlyInTheLanguagesItHas) {
    std::vector<GameInfoSectionData> sections;
    std::string error;
    // Keys the parser doesn't know, here "Other" and "Extra", must not make it fail.
    ASSERT_TRUE(GameInfoSectionData::ParseSections(R"({"Other": 1, "Sections": [
        {"Header1": [{"English": "Hello", "Swedish": "Hej"}], "TextBlock": [{"English": "Body"}], "Extra": 2},
        {"Header2": [{"German": "Klein"}, {"English": "Small"}]}]})",
                                                   sections, error))
        << error;
    ASSERT_EQ(sections.size(), 2u);
    // A part missing from the JSON stays an empty optional, not an empty map, so code that reads a
    // part has to ask for has_value first.
    EXPECT_FALSE(sections[0].header2.has_value());
    EXPECT_EQ(sections[1].header2->size(), 2u); // the pairs of all objects of a part, in one map

    MenuStripConfig& config = MenuStripConfig::Instance();
    config.UpdateGlobalLanguageSetting(Language::Swedish);
    // The text starts filled so that a failed lookup is seen to clear it, not merely to leave it
    // alone.
    std::string text = "stale";
    EXPECT_TRUE(sections[0].GetLocalizedHeader1(text));
    EXPECT_EQ(text, "Hej");
    EXPECT_FALSE(sections[0].GetLocalizedTextBlock(text)); // no English fallback
    EXPECT_EQ(text, "");
    // A part the section lacks answers just like a part without the current language: false.
    EXPECT_FALSE(sections[0].GetLocalizedHeader2(text));
    // The checks since the language was set are EXPECTs, which don't end the test, so this line is
    // reached even when one of them fails.
    MenuStripConfig::Reset();
}

// One text for each way to fail: no JSON, a root that is no object, sections that are no array, a
// section that is no object, a part that is no array, a value that is no string, an unknown
// language, and a language given twice across the objects of one part.
TEST(GameInfoSections, ABrokenTextGivesNoSectionsAndSaysWhy) {
    for (const char* broken : {
             "not json",
             "[1, 2]",
             R"({"Sections": {"Header1": []}})",
             R"({"Sections": [3]})",
             R"({"Sections": [{"Header1": {"English": "a"}}]})",
             R"({"Sections": [{"Header1": [{"English": 5}]}]})",
             R"({"Sections": [{"TextBlock": [{"Klingon": "a"}]}]})",
             R"({"Sections": [{"Header2": [{"English": "a"}, {"English": "b"}]}]})",
         }) {
        // It starts with one section, so the check for emptiness proves that a failed parse clears
        // what the caller passed in.
        std::vector<GameInfoSectionData> sections(1);
        // A fresh string for each text keeps the message of an earlier one from passing for this
        // one's.
        std::string error;
        EXPECT_FALSE(GameInfoSectionData::ParseSections(broken, sections, error)) << broken;
        EXPECT_TRUE(sections.empty()) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST_F(CreditsTest, TheGamesInformationSpeaksEveryLanguageInEveryPart) {
    const std::optional<std::string> json = engine::Resources::ReadText("GameInfo");
    ASSERT_TRUE(json.has_value());
    std::vector<GameInfoSectionData> sections;
    std::string error;
    ASSERT_TRUE(GameInfoSectionData::ParseSections(*json, sections, error)) << error;
    ASSERT_GE(sections.size(), 3u);
    for (const Language language : MenuStripConfig::Instance().GetLocalizations())
        for (const GameInfoSectionData& section : sections)
            for (const auto* part : {&section.header1, &section.header2, &section.textBlock})
                if (part->has_value()) { EXPECT_TRUE((*part)->contains(language)) << LanguageName(language); }
}

TEST_F(CreditsTest, TheCreditsStackTheirBlocksAndTheSpecialOnesShowTheirOwnWords) {
    CreditsDatabase* database = CreditsDatabase::Instance();
    ASSERT_NE(database, nullptr);
    CreditsList* list = database->CreateCreditsList();
    ASSERT_NE(list, nullptr);
    // The loop below reads the records by block index, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(list->blocks.size(), database->GetCreditsData().size());

    // Here y is where the next block should sit and total the height used so far. With blocks 100
    // and 60 high and a spacing of 20, the blocks sit at 0 and -120 and the total ends at 200.
    double y = 0, total = 0;
    bool sawThanks = false;
    for (size_t i = 0; i < list->blocks.size(); ++i) {
        const CreditsBlock& block = *list->blocks[i];
        const CreditsBlockData& record = database->GetCreditsData()[i];
        EXPECT_DOUBLE_EQ(block.transform().LocalPosition().y, y);
        EXPECT_EQ(block.title->text, CreditsBlock::TitleText(record.title));
        ASSERT_EQ(block.title->transform().ChildCount(), 1u) << "its shadow";
        const engine::Bounds box = block.GetBoundingBox();
        // The title's position is the top edge of its block, which is what lets the blocks be
        // stacked by height alone.
        EXPECT_DOUBLE_EQ(box.max.y, block.title->transform().Position().y);
        if (record.title == TitleType::SPECIAL_THANKS || record.title == TitleType::AUDIO_CREDITS) {
            EXPECT_FALSE(block.names);
            EXPECT_EQ(block.transform().Find("Names"), nullptr);
            ASSERT_TRUE(block.specialText);
            std::string words = block.specialText->textMesh->text;
            // The text box may have broken the words into rows, and a break inside the ten
            // characters searched for would hide them.
            std::erase(words, '\n');
            // Both sides are truth values: the thanks must be found in the thanks block and must
            // be absent from the audio credits.
            EXPECT_NE(words.find(Localizations::GetCreditsSpecialThanks().substr(0, 10)) == std::string::npos,
                      record.title == TitleType::SPECIAL_THANKS);
            EXPECT_DOUBLE_EQ(box.min.y, block.specialText->transform().Position().y - block.specialText->GetSize().y);
            // Without this flag the check on the thanks would pass unnoticed if the data held no
            // such record.
            sawThanks = sawThanks || record.title == TitleType::SPECIAL_THANKS;
        } else {
            ASSERT_TRUE(block.names);
            EXPECT_FALSE(block.specialText);
            std::string joined;
            for (const std::string& name : record.names) joined += (joined.empty() ? "" : "\n") + name;
            EXPECT_EQ(block.names->text, joined);
        }
        y -= 2 * box.Extents().y + CreditsList::blockSpacing;
        total += 2 * box.Extents().y + CreditsList::blockSpacing;
    }
    EXPECT_TRUE(sawThanks);
    // The total includes a spacing after the last block, so the list's box has to count that one
    // too. The small tolerance allows for rounding in the sums.
    EXPECT_NEAR(list->GetBoundingBox().Size().y, total, 1e-9);
    EXPECT_NEAR(list->GetBoundingBox().min.y, -total, 1e-9);

    // A second after they are built, the blocks that name the game hide the sparkle under their names.
    const auto sparkles = [&] { return list->GetComponentsInChildren<AudioBlock>(true).size(); };
    EXPECT_EQ(sparkles(), 0u);
    Game().RunSeconds(1.1);
    // Records are counted, not names: the break below makes a record that names the game twice
    // count once, since its block hides a single sparkle.
    size_t naming = 0;
    for (const CreditsBlockData& record : database->GetCreditsData())
        for (const std::string& name : record.names)
            if (name.find(AudioBlock::FIRST_NAME) != std::string::npos) {
                ++naming;
                break;
            }
    EXPECT_GE(naming, 1u);
    EXPECT_EQ(sparkles(), naming);
    // The streamed part is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

} // namespace
