/*
 * Looks up a text by language and entry name in up to three steps: the asked language, then
 * English, then the entry's own name. Files are read through FileOf on first need and kept in one
 * map shared by all lookups. Text hands out references into that map, so a reference obtained
 * before Clear must not be used after it.
 */
#include "game/screens/text_catalogue.h"

#include "engine/core/log.h"
#include "engine/scene/data_node.h"

#include <array>
#include <map>
#include <memory>
#include <set>

namespace game {
namespace {

// A language left out of this list is answered in English, and its own file is not opened.
constexpr std::array<Language, 11> TRANSLATED = {
    Language::English,    Language::Swedish, Language::German, Language::Spanish,  Language::French,  Language::Italian,
    Language::Portuguese, Language::Russian, Language::Korean, Language::Japanese, Language::Chinese,
};

/// One language's file, read.
struct TextFile {
    // The keys as the file lists them; the map below sorts by name and would lose that order.
    std::vector<std::string> order;
    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> warned; // entries found missing, each warned of once
};

std::map<Language, std::unique_ptr<TextFile>>& Files() {
    static std::map<Language, std::unique_ptr<TextFile>> files;
    return files;
}

TextFile ReadFile(Language language) {
    TextFile file;
    const std::string resource = "Texts/" + std::string(LanguageName(language));
    try {
        const engine::DataNode root = engine::DataNode::Load(resource);
        if (!root.IsMap()) root.Fail("expected a map from entry names to texts");
        for (const std::string& key : root.Keys()) {
            const engine::DataNode text = root[key];
            if (!text.IsScalar()) text.Fail("expected a text");
            file.order.push_back(key);
            file.texts.emplace(key, text.AsString());
        }
    } catch (const engine::DataError& error) {
        engine::Log::Error("Texts of {} not read: {}", LanguageName(language), error.what());
        // One bad entry discards the whole file, including entries already read. FileOf keeps the
        // empty result, so the file is not tried again until Clear.
        file = {};
    }
    return file;
}

TextFile& FileOf(Language language) {
    auto& files = Files();
    auto it = files.find(language);
    if (it == files.end()) it = files.emplace(language, std::make_unique<TextFile>(ReadFile(language))).first;
    return *it->second;
}

const std::string* Find(Language language, std::string_view entry) {
    TextFile& file = FileOf(language);
    auto it = file.texts.find(entry);
    return it != file.texts.end() ? &it->second : nullptr;
}

} // namespace

std::span<const Language> TextCatalogue::TranslatedLanguages() { return TRANSLATED; }

bool TextCatalogue::HasTexts(Language language) {
    for (Language translated : TRANSLATED)
        if (translated == language) return true;
    return false;
}

const std::string& TextCatalogue::Text(Language language, std::string_view entry) {
    // English skips this step, so a gap in the English file is reported below as an error and not
    // here as a missing translation.
    if (HasTexts(language) && language != Language::English) {
        if (const std::string* text = Find(language, entry)) return *text;
        engine::Log::WarnOnce(
            fmt::format("Text {} has no {} wording; showing the English one", entry, LanguageName(language)));
    }
    if (const std::string* text = Find(Language::English, entry)) return *text;

    // Kept per entry so that the name handed out stays valid, and the error is logged once.
    static std::map<std::string, std::string, std::less<>> missing;
    // Clear leaves this map alone, so an entry reported once is not logged again after the files
    // are reread.
    auto it = missing.find(entry);
    if (it == missing.end()) {
        engine::Log::Error("Text {} is missing from the English texts", entry);
        it = missing.emplace(std::string(entry), std::string(entry)).first;
    }
    return it->second;
}

std::vector<std::string> TextCatalogue::Entries(Language language) {
    if (!HasTexts(language)) return {};
    return FileOf(language).order;
}

void TextCatalogue::Clear() { Files().clear(); }

} // namespace game
