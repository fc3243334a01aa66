#pragma once
// The game's own assets with a fresh language configuration, and every warning and error caught.

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/text_catalogue.h"
#include "game/screens/text_choices.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game {
/// Failures name languages, not their numbers.
inline void PrintTo(Language language, std::ostream* out) { *out << LanguageName(language); }
} // namespace game

namespace testing_support {

class GameTexts : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Mount(std::string(COGWRIGHTS_SOURCE_DIR) + "/assets");
        game::TextCatalogue::Clear();
        game::MenuStripConfig::Reset();
        engine::Log::ResetErrorCount();
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(_sink);
        engine::Log::ResetErrorCount();
        game::TextChoices::SetTouchEnabled(false);
        game::TextChoices::SetDodareroEdition(false);
        game::MenuStripConfig::Reset();
        game::TextCatalogue::Clear();
    }

    /// Starts the game's language setting as if `language` had been stored by an earlier start.
    static void UseLanguage(game::Language language) {
        game::MenuStripConfig::Reset();
        game::MenuStripConfig::Instance().ChooseStartingLanguage(std::string(game::LanguageName(language)), "English");
    }

    std::vector<std::string> complaints;

private:
    engine::Log::Sink _sink;
};

} // namespace testing_support
