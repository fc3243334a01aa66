/*
 * Carries a record between its graph and the preferences. Saving runs graph, binary stream,
 * Base64, stored text; loading runs the same way back, and each stage that fails yields nothing.
 * The templates in the header choose the codec, and the code here works without knowing the
 * record's type.
 */
#include "game/app/preferences_helper.h"

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "engine/storage/preferences.h"

namespace game {

using engine::Log;

std::string PreferencesHelper::Encode(const engine::NrbfValue& graph) {
    return engine::Base64::Encode(engine::NrbfWriter::WriteBuffer(graph));
}

std::optional<engine::NrbfValue> PreferencesHelper::Decode(std::string_view text) {
    // No warning here: `LoadObject` logs an empty text itself through `LogUnreadable`. A text that
    // is not Base64 gets both lines.
    if (text.empty()) return std::nullopt;
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) {
        Log::Warn("A stored record is not Base64");
        return std::nullopt;
    }
    return engine::NrbfReader::Read(*bytes);
}

void PreferencesHelper::Store(const std::string& text, std::string_view preferencesKey) {
    auto& prefs = engine::Engine::Current().preferences();
    prefs.SetString(preferencesKey, text);
    prefs.Save();
}

bool PreferencesHelper::HasKey(std::string_view preferencesKey) {
    return engine::Engine::Current().preferences().HasKey(preferencesKey);
}

std::string PreferencesHelper::StoredText(std::string_view preferencesKey) {
    return engine::Engine::Current().preferences().GetString(preferencesKey);
}

void PreferencesHelper::LogNoObject() { Log::Warn("Could not save object. Object was null."); }

void PreferencesHelper::LogNoKey() { Log::Warn("Could not save object. Keystring was empty."); }

// `LoadObject` calls this for each stored text it cannot turn into its record, not just for an
// empty one.
void PreferencesHelper::LogUnreadable(std::string_view preferencesKey) {
    Log::Warn("Could not load object. String matching key {} was empty", preferencesKey);
}

} // namespace game
