/*
 * Writes each input as the preference file of a scratch folder and opens a store on it. The names
 * left in the folder tell whether the store accepted the file. An accepted file is saved, loaded
 * by a second store and saved again, and both saves must match byte for byte.
 */
#include "fuzz/preferences_fuzz.h"

#include "engine/storage/preferences.h"

namespace fuzzing {
namespace {

/// The file a store saves once something in it changed.
std::string Resaved(engine::Preferences& prefs, engine::Files& files) {
    // Setting and deleting a key counts as a change but leaves the other values as loaded. A key
    // of this name in the input is lost in the first save, so both saves still agree.
    prefs.SetInt("fuzz.touch", 1);
    prefs.DeleteKey("fuzz.touch");
    Require(prefs.Save(), "a store that loaded can be saved");
    return files.Read(engine::Preferences::DEFAULT_FILE).value_or("");
}

} // namespace

PreferencesFuzz::PreferencesFuzz() : _folder(ScratchFolder("preferences")), _files(_folder) {}

PreferencesFuzz::~PreferencesFuzz() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void PreferencesFuzz::Run(std::string_view bytes) {
    std::error_code ignored;
    // Also removes a copy that an earlier input left aside, which would spoil the check of the
    // names. The write that follows has to create the folder again.
    std::filesystem::remove_all(_folder, ignored);
    Require(_files.Write(engine::Preferences::DEFAULT_FILE, bytes), "the input can be written");
    _log.Reset();

    engine::Preferences prefs(_files, _clock);
    const std::vector<std::string> names = _files.List();
    if (names.size() != 1 || names[0] != engine::Preferences::DEFAULT_FILE) {
        // Refused: the file is kept aside, whole, under another name, and the store starts empty.
        Require(_log.Warnings() > 0, "a refused preference file is logged");
        Require(names.size() == 1 && names[0].starts_with(engine::Preferences::DEFAULT_FILE),
                "a refused preference file is kept aside");
        // Guarded because a failed Require may return, and the list could then be empty.
        if (names.size() == 1) Require(_files.Read(names[0]) == std::string(bytes), "and nothing of it is lost");
        return;
    }
    const std::string saved = Resaved(prefs, _files);
    engine::Preferences again(_files, _clock);
    const std::vector<std::string> after = _files.List();
    Require(after.size() == 1 && after[0] == engine::Preferences::DEFAULT_FILE,
            "a preference file the game saved loads again");
    Require(Resaved(again, _files) == saved, "and saves the same file");
}

std::vector<std::string> PreferencesFuzz::Seeds() {
    // A whole harness is made just for its folder and clock; its destructor deletes the folder
    // after the file has been read.
    PreferencesFuzz scratch;
    engine::Preferences prefs(scratch._files, scratch._clock);
    prefs.SetInt("BOOT_BootCount", 3);
    prefs.SetInt("Map3_LevelProgress", -1);
    prefs.SetFloat("Config_MusicVolume", 0.75f);
    prefs.SetFloat("Tiny", 1e-30f);
    prefs.SetString("Config_CurrentLanguage", "ja");
    prefs.SetString("UNLOCKED_SANDBOXITEMS", "[Fish][Rocket]");
    prefs.SetString("Name", "Zoë \"quoted\" \\ 名前");
    prefs.Save();
    return {scratch._files.Read(engine::Preferences::DEFAULT_FILE).value_or(""), "{}\n"};
}

} // namespace fuzzing
