// The language files themselves: each has every entry of the English file and nothing else, keeps
// its placeholders and line breaks, and uses only characters that the game's fonts can draw.
#include "engine/core/resources.h"
#include "game/screens/game_info_section_data.h"
#include "game/screens/info_window_content.h"
#include "game/screens/localizations.h"
#include "texts_fixture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace game;

namespace {

/// The placeholders of a text ("{name}" twice, "{slot}" ...) and how many lines it has.
struct Shape {
    std::multiset<std::string> placeholders;
    int lineBreaks = 0;
    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(std::string_view text) {
    Shape shape;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        shape.placeholders.emplace(text.substr(open, close - open + 1));
    }
    for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++shape.lineBreaks;
    return shape;
}

/// The code points of a UTF-8 text; a malformed sequence reads as U+FFFD, which no font is asked for.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

std::string Hex(char32_t point) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(point));
    return buffer;
}

class TextFiles : public testing_support::GameTexts, public testing::WithParamInterface<Language> {};
using EnglishTexts = testing_support::GameTexts;

TEST_F(EnglishTexts, HaveEveryEntryWithAText) {
    const auto entries = TextCatalogue::Entries(Language::English);
    // 165 getters: the four swipes have two wordings and one rating text has an edition's own, while two
    // rating texts of that edition and the second server error message borrow other entries.
    EXPECT_EQ(entries.size(), 169u);
    for (const std::string& entry : entries)
        EXPECT_FALSE(TextCatalogue::Text(Language::English, entry).empty()) << entry;
    EXPECT_TRUE(complaints.empty());
}

TEST_P(TextFiles, HaveEveryEnglishEntryAndNoOther) {
    const Language language = GetParam();
    const auto english = TextCatalogue::Entries(Language::English);
    const auto translated = TextCatalogue::Entries(language);
    const std::set<std::string> have(translated.begin(), translated.end());
    EXPECT_EQ(have.size(), translated.size()) << "an entry stands twice";

    for (const std::string& entry : english) {
        if (entry == Localizations::ENGLISH_EVERYWHERE && language != Language::English) {
            EXPECT_FALSE(have.contains(entry)) << entry << " reads in English everywhere";
            continue;
        }
        EXPECT_TRUE(have.contains(entry)) << entry << " is missing";
    }
    for (const std::string& entry : translated)
        EXPECT_TRUE(std::find(english.begin(), english.end(), entry) != english.end()) << entry << " is unknown";
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_P(TextFiles, KeepEveryPlaceholderAndLineBreak) {
    const Language language = GetParam();
    for (const std::string& entry : TextCatalogue::Entries(language)) {
        const std::string& text = TextCatalogue::Text(language, entry);
        EXPECT_FALSE(text.empty()) << entry;
        EXPECT_EQ(ShapeOf(text), ShapeOf(TextCatalogue::Text(Language::English, entry))) << entry << ": " << text;
    }
}

class Fonts {
public:
    Fonts() {
        TTF_Init();
        Open("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", _latin);
        Open("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", _latin);
        Open("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", _cjk);
    }
    ~Fonts() {
        for (TTF_Font* font : _latin) TTF_CloseFont(font);
        for (TTF_Font* font : _cjk) TTF_CloseFont(font);
        TTF_Quit();
    }
    bool Loaded() const { return _latin.size() == 2 && _cjk.size() == 1; }
    /// Latin and Cyrillic texts are drawn in the game's own face alone; Korean, Japanese and Chinese
    /// texts take what it lacks from the fallback behind it.
    bool Draws(char32_t point, bool withFallback) const {
        const auto all = [point](const std::vector<TTF_Font*>& fonts) {
            return std::all_of(fonts.begin(), fonts.end(),
                               [point](TTF_Font* font) { return TTF_GlyphIsProvided32(font, point) != 0; });
        };
        return all(_latin) || (withFallback && all(_cjk));
    }

private:
    static void Open(const char* file, std::vector<TTF_Font*>& into) {
        if (TTF_Font* font = TTF_OpenFont(file, 24)) into.push_back(font);
    }
    std::vector<TTF_Font*> _latin;
    std::vector<TTF_Font*> _cjk;
};

TEST_P(TextFiles, UseOnlyCharactersTheFontsHave) {
    static const Fonts fonts;
    ASSERT_TRUE(fonts.Loaded()) << "the font packages are not installed";
    const Language language = GetParam();
    const bool cjk = language == Language::Korean || language == Language::Japanese || language == Language::Chinese;
    std::map<char32_t, std::string> missing; // code point -> the first entry that uses it
    for (const std::string& entry : TextCatalogue::Entries(language)) {
        for (char32_t point : CodePoints(TextCatalogue::Text(language, entry))) {
            if (point == '\r' || point == '\n') continue;
            if (!fonts.Draws(point, cjk)) missing.emplace(point, entry);
        }
    }
    for (const auto& [point, entry] : missing) ADD_FAILURE() << Hex(point) << " in " << entry << " has no glyph";
}

/// The information page speaks from its own asset: its texts must be drawable too.
TEST_P(TextFiles, TheGameInformationUsesOnlyCharactersTheFontsHave) {
    static const Fonts fonts;
    ASSERT_TRUE(fonts.Loaded()) << "the font packages are not installed";
    const Language language = GetParam();
    const bool cjk = language == Language::Korean || language == Language::Japanese || language == Language::Chinese;
    const std::optional<std::string> json = engine::Resources::ReadText(InfoWindowContent::GAME_INFO);
    ASSERT_TRUE(json.has_value());
    std::vector<GameInfoSectionData> sections;
    std::string error;
    ASSERT_TRUE(GameInfoSectionData::ParseSections(*json, sections, error)) << error;
    for (const GameInfoSectionData& section : sections)
        for (const auto* part : {&section.header1, &section.header2, &section.textBlock}) {
            if (!part->has_value() || !(*part)->contains(language)) continue;
            for (char32_t point : CodePoints((*part)->at(language)))
                if (point != '\r' && point != '\n' && !fonts.Draws(point, cjk))
                    ADD_FAILURE() << Hex(point) << " has no glyph";
        }
}

std::vector<Language> AllTranslated() {
    const auto languages = TextCatalogue::TranslatedLanguages();
    return {languages.begin(), languages.end()};
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFiles, testing::ValuesIn(AllTranslated()),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(LanguageName(info.param));
                         });

} // namespace
