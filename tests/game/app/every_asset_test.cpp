// Every asset that the game ships loads without an error, and every resource that the code names by a
// literal path exists. A broken template or a misspelt name shows here, not halfway through a chapter.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/physics/physics_material_field.h"
#include "engine/render/render_fields.h"
#include "engine/scene/data_node.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/app/build_version_data.h"
#include "game/app/music.h"
#include "game/app/object_animation.h"
#include "game/app/sfx.h"
#include "game/invention/invention_menu_folder_contents.h"
#include "game/invention/inventory_object_database.h"
#include "game/progress/map_database.h"
#include "game/screens/credits_database.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/settings_database.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

/// An engine on the real baked assets that remembers every error logged while it runs.
class EveryAsset : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is built before the sink goes in, so what it logs while starting never
        // reaches `errors`. The first test reads that part from `Log::ErrorCount()` instead.
        engine = std::make_unique<engine::Engine>(temp.ShippedAssetsOptions());
        previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captures `this`, so it must be handed back before the fixture dies. Doing it
        // ahead of `engine.reset()` also means that errors logged while the engine shuts down are
        // not added to `errors`.
        engine::Log::SetSink(previous);
        engine.reset();
    }

    // Declared ahead of `engine` because members are destroyed in reverse order: the asset setup
    // must outlive the engine that was built from its options.
    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::Log::Sink previous;
    std::vector<std::string> errors;
};

// Gives every data class the same signature, so that one map can hold a loader for each of them.
// The loaded object is thrown away; only the success of `LoadData` counts.
template <typename Data>
bool LoadsAs(std::string_view name) {
    Data data;
    return engine::Templates::LoadData(name, data);
}

/// The data assets that one class of the game reads whole, by name.
const std::map<std::string, std::function<bool(std::string_view)>, std::less<>> DATA_ASSETS = {
    {BuildVersionData::ASSET, LoadsAs<BuildVersionData>},
    {std::string(InventionMenuFolderContents::ASSET), LoadsAs<InventionMenuFolderContents>},
    {std::string(InventoryObjectDatabase::ASSET), LoadsAs<InventoryObjectDatabase>},
    {std::string(MapDatabase::RESOURCE), LoadsAs<MapDatabase>},
    {std::string(SettingsDatabase::ASSET), LoadsAs<SettingsDatabase>},
    {std::string(MenuStripConfig::ASSET), LoadsAs<MenuStripConfig>},
    {std::string(CreditsDatabase::RESOURCE), LoadsAs<CreditsDatabase>},
};

/// What a data file is, from its top-level keys, and whether it loads as that.
bool LoadsByItsShape(engine::World& world, const std::string& name, std::string& kind) {
    // The order of the checks below decides the kind, since a file may fit several. A file with
    // both "objects" and "name" is a scene, and a ".clip" file with a top-level "name" would be
    // checked as a template. `kind` is set before each load, so that the caller can still name it
    // when the load throws.
    const engine::DataNode file = engine::DataNode::Load(name);
    if (!file.IsMap()) {
        kind = "not a map";
        return false;
    }
    if (file.Has("objects")) {
        kind = "scene"; // loaded and run below
        // Only the outer shape is checked here, because a scene needs a running engine to prove
        // itself.
        return file["objects"].IsSequence();
    }
    if (file.Has("name")) {
        kind = "template";
        const auto error = world.Templates().Check(name);
        // The text from `Check` says what is wrong, so it is recorded as a failure of its own; the
        // plain false returned below would only tell that the template did not load.
        if (error) ADD_FAILURE() << *error;
        return !error;
    }
    // Resource names come without ".yaml" but keep the inner suffix: a file "PlayLoop.clip.yaml"
    // is listed as "PlayLoop.clip".
    if (name.ends_with(".clip")) {
        kind = "animation clip";
        return engine::AnimationClip::Load(name) != nullptr;
    }
    if (name.ends_with(".controller")) {
        kind = "animator controller";
        return engine::AnimatorController::Load(name) != nullptr;
    }
    if (file.Has("animationFrames")) {
        kind = "frame animation";
        return ObjectAnimation::Load(name) != nullptr;
    }
    if (file.Has("mainTexture") || file.Has("shader")) {
        kind = "material";
        return engine::LoadMaterial(name) != nullptr;
    }
    if (file.Has("friction") || file.Has("bounciness")) {
        kind = "physics material";
        engine::PhysicsMaterial material;
        // This reader gives back no result to test, so the branch returns true after it. Trouble
        // has to show as a thrown `DataError`, which the caller catches, or as a logged error,
        // which the caller reports at the end.
        engine::FieldTraits<engine::PhysicsMaterial>::Load(engine::DataNode::Parse(name, "a test"), material);
        return true;
    }
    // Returning false fails the file itself under its own trace, and the kind makes the count
    // after the loop fail with the advice to extend this function.
    kind = "unknown";
    return false;
}

TEST_F(EveryAsset, EveryDataFileLoadsAsWhatItIs) {
    const int startupErrors = engine::Log::ErrorCount();
    EXPECT_EQ(startupErrors, 0) << "the engine's own tables (layers, collisions, shaders) load cleanly";
    std::map<std::string, int> kinds;
    for (const std::string& name : engine::Resources::List("", engine::ResourceKind::Data)) {
        SCOPED_TRACE(name);
        // The texts of every language are checked whole, entry by entry, by the text catalogue's tests.
        if (name.starts_with("Texts/")) continue;
        // Read by the engine as it starts (counted above).
        if (name == "Layers" || name == "Physics/LayerCollisions") continue;
        // Looked up by exact name before the shape is judged, because these files belong to one
        // class each and their top-level keys need not match any of the general kinds.
        if (const auto data = DATA_ASSETS.find(name); data != DATA_ASSETS.end()) {
            EXPECT_TRUE(data->second(name)) << "the data asset does not load";
            ++kinds["data asset"];
            continue;
        }
        std::string kind;
        // Catching inside the loop keeps one broken file from ending the test, so a single run
        // reports every bad asset. The count stands after the catch, so a file that threw is still
        // counted under the kind found so far.
        try {
            EXPECT_TRUE(LoadsByItsShape(engine->world(), name, kind)) << "does not load as a " << kind;
        } catch (const engine::DataError& error) { ADD_FAILURE() << kind << ": " << error.what(); }
        ++kinds[kind];
    }
    EXPECT_EQ(kinds.count("unknown"), 0u) << "a data file that no loader here knows: teach this test its kind";
    // The lower bounds guard against an empty or shortened listing, with which the loop above
    // would pass without having checked anything. A kind never met reads as 0 here and fails.
    EXPECT_GE(kinds["template"], 500) << "the templates were found";
    EXPECT_GE(kinds["scene"], 10);
    EXPECT_GE(kinds["animation clip"], 50);
    // An exact match, unlike the bounds above: a table entry whose asset is missing from the
    // listing is never visited in the loop, and shows only as a count that falls short.
    EXPECT_EQ(kinds["data asset"], int(DATA_ASSETS.size()));
    for (const std::string& error : errors) ADD_FAILURE() << "logged: " << error;
}

TEST_F(EveryAsset, EveryScreenSceneLoadsAndRunsAFrame) {
    for (const std::string& name : engine::Resources::List("Scenes/", engine::ResourceKind::Data)) {
        // "Scenes/" is 7 characters long, so "Scenes/Empty" becomes "Empty", the form that
        // `Scenes::Load` takes.
        const std::string scene = name.substr(7);
        // The level scenes and the workshop need a level chosen first: the scene flow and story tests load them.
        if (scene == "Level" || scene.starts_with("YourLevel")) continue;
        SCOPED_TRACE(scene);
        engine::Scenes::Load(scene);
        // Two frames, so that work which a scene leaves for the frame after its first is run as
        // well.
        engine->RunFrame();
        engine->RunFrame();
    }
    // The last scene of the list is replaced too, as each one before it was by its successor, so
    // errors logged on leaving it are in the list before it is read.
    engine::Scenes::Load("Empty");
    engine->RunFrame();
    for (const std::string& error : errors) ADD_FAILURE() << "logged: " << error;
}

TEST_F(EveryAsset, EverySoundKeyHasItsSoundAndOnlyTheSilentOnesAreSilent) {
    int silent = 0;
    for (const auto& [key, value] : SFX::ALL) {
        if (value == SFX::SILENT) {
            ++silent;
            continue;
        }
        // The path and the value are joined as they are, with no slash put between them, so
        // `SFX::PATH` has to end in its own.
        EXPECT_TRUE(engine::Resources::Exists(std::string(SFX::PATH) + value, engine::ResourceKind::Audio))
            << "the sound of " << key << ", " << value << ", is missing";
    }
    // An exact count, so that a key cannot fall silent unnoticed: whoever adds or removes a silent
    // one has to change this number too.
    EXPECT_EQ(silent, 3) << "the wind hero's voice, the cat in the air and a turning wheel";
    // The pieces are listed by hand, unlike the sounds above, so a new piece of music is checked
    // only once it is added here.
    for (const char* piece : {Music::MENU, Music::CHAPTER1, Music::CHAPTER2, Music::CHAPTER3, Music::CHAPTER4,
                              Music::CHAPTER5, Music::CHAPTER6, Music::CHAPTER7, Music::CHAPTER7Night})
        EXPECT_TRUE(engine::Resources::Exists(std::string(Music::PATH) + piece, engine::ResourceKind::Audio)) << piece;
}

/// The string literals of a source file that look like a resource path under one of the asset folders:
/// "GUI/YesNoPopup", "Sound/SFX/button_click". A literal ending in "/" is a prefix, not a name.
std::vector<std::string> ResourceLiterals(const std::filesystem::path& file, const std::set<std::string>& folders) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> found;
    std::string line;
    while (std::getline(text, line)) {
        // Text after "//" is left out, so a path quoted in a comment is not taken for a used one.
        // Without a comment `find` gives `npos`, which is larger than any position, and the whole
        // line is scanned.
        const size_t comment = line.find("//");
        for (size_t open = line.find('"'); open != std::string::npos && open < comment;) {
            const size_t close = line.find('"', open + 1);
            if (close == std::string::npos) break;
            const std::string literal = line.substr(open + 1, close - open - 1);
            const size_t slash = literal.find('/');
            // For "GUI/YesNoPopup" the slash is at 3, every character is allowed and "GUI" is a
            // folder, so it is kept. An include such as "engine/core/log.h" drops out because of
            // its dot, and so does any resource name with an inner suffix such as ".clip".
            const bool pathLike = slash != std::string::npos && !literal.ends_with('/') &&
                                  literal.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                            "0123456789_/") == std::string::npos;
            if (pathLike && folders.contains(literal.substr(0, slash))) found.push_back(literal);
            // The search goes on behind the closing quote, so quotes are taken in pairs and the
            // text between two literals is never read as one.
            open = line.find('"', close + 1);
        }
    }
    return found;
}

TEST_F(EveryAsset, EveryResourceTheCodeNamesExists) {
    // Taken from the disk, so a new top-level asset folder is covered without a change here.
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(COGWRIGHTS_ASSET_DIR))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    ASSERT_TRUE(folders.contains("Parts") && folders.contains("GUI") && folders.contains("Sound"));

    // A literal does not tell which kind of resource it names, so a match under any one kind is
    // enough.
    const auto known = [](const std::string& name) {
        for (auto kind : {engine::ResourceKind::Data, engine::ResourceKind::Text, engine::ResourceKind::Texture,
                          engine::ResourceKind::Audio, engine::ResourceKind::Font, engine::ResourceKind::Shader,
                          engine::ResourceKind::Bytes})
            if (engine::Resources::Exists(name, kind)) return true;
        return false;
    };
    int checked = 0;
    const std::filesystem::path sources = std::filesystem::path(COGWRIGHTS_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        for (const std::string& name : ResourceLiterals(entry.path(), folders)) {
            // Counts every occurrence, repeats included. The bound after the loop uses it to show
            // that the scan really found literals, since a scan that finds none would pass.
            ++checked;
            EXPECT_TRUE(known(name)) << entry.path().lexically_relative(sources).string() << " names \"" << name
                                     << "\", which is no resource";
        }
    }
    EXPECT_GE(checked, 100) << "the scan found the code's resource names";
}

} // namespace
} // namespace game
