/*
 * Turns the JSON of the information page into sections and looks up their texts by language.
 * ParseSections walks the list and has ReadPart fill each of the three parts, stopping at the
 * first error with its reason. The getters go through Localized, which asks for the language at
 * each call, so parsed sections stay usable after the player changes it.
 */
#include "game/screens/game_info_section_data.h"

#include "game/screens/menu_strip_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

/// Gathers every name-text pair of every object of a part's list into one map.
bool ReadPart(const nlohmann::json& section, const char* key, std::optional<GameInfoSectionData::Texts>& texts,
              std::string& error) {
    const auto found = section.find(key);
    // A missing part is no error: it stays without a value and Localized reports no text for it.
    if (found == section.end()) return true;
    if (!found->is_array()) {
        error = fmt::format("\"{}\" is not a list", key);
        return false;
    }
    // Set before the entries are read, so an empty list gives a part that is there but has no
    // texts; Localized answers false for that as well.
    texts.emplace();
    for (const nlohmann::json& entry : *found) {
        if (!entry.is_object()) {
            error = fmt::format("an entry of \"{}\" is not an object", key);
            return false;
        }
        // The objects of a list are merged, so [{"English": "A"}, {"Swedish": "B"}] reads the same
        // as one object with both names.
        for (const auto& [name, text] : entry.items()) {
            const std::optional<Language> language = LanguageFromName(name);
            if (!language) {
                error = fmt::format("\"{}\" names no language \"{}\"", key, name);
                return false;
            }
            if (!text.is_string()) {
                error = fmt::format("the {} text of \"{}\" is not a string", name, key);
                return false;
            }
            // emplace does not overwrite, so a language that an earlier object of the list already
            // gave is caught here.
            if (!texts->emplace(*language, text.get<std::string>()).second) {
                error = fmt::format("\"{}\" has two {} texts", key, name);
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool GameInfoSectionData::ParseSections(std::string_view json, std::vector<GameInfoSectionData>& sections,
                                        std::string& error) {
    sections.clear();
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // turns into an error.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "it holds no JSON object";
        return false;
    }
    const auto list = root.find("Sections");
    // An object without "Sections" is a valid page with no sections.
    if (list == root.end()) return true;
    if (!list->is_array()) {
        error = "\"Sections\" is not a list";
        return false;
    }
    for (const nlohmann::json& section : *list) {
        if (!section.is_object()) {
            error = "a section is not an object";
            // Sections read before the bad one are dropped too, so a failure leaves the list
            // empty.
            sections.clear();
            return false;
        }
        GameInfoSectionData data;
        // The chain stops at the first part that fails, so the error names that part and its
        // section is not added.
        if (!ReadPart(section, "Header1", data.header1, error) || !ReadPart(section, "Header2", data.header2, error) ||
            !ReadPart(section, "TextBlock", data.textBlock, error)) {
            sections.clear();
            return false;
        }
        sections.push_back(std::move(data));
    }
    return true;
}

bool GameInfoSectionData::Localized(const std::optional<Texts>& texts, std::string& text) {
    // Cleared first, so a caller that reuses one string is not left with the text of another part.
    text.clear();
    if (!texts) return false;
    const auto found = texts->find(MenuStripConfig::Instance().LanguageUsed());
    if (found == texts->end()) return false;
    text = found->second;
    return true;
}

} // namespace game
