// The tray icons built once at start-up and lent to the tray.
#include "game/invention/menu_icon_cache.h"

#include "engine/core/log.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/part_counter.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/icon_sparkler.h"
#include "game/editor/invention_menu.h"
#include "game/invention/invention_menu_folder_contents.h"
#include "game/invention/menu_icon_cache_data.h"
#include "support/game_session.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using engine::SceneObject;
using ::testing::HasSubstr;

// Boots the game root on the shipped assets and follows the cached icons from their home under the
// cache to the tray and back. Home finds an icon only while it is not lent, so the borrowing test
// fetches its pointer first and keeps it through the scene changes. The sink collects errors from
// before the engine is made, which lets the tests demand an exact number of them.
class MenuIconCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        engine = testing_support::GameEngine(temp, pointer);
        root = testing_support::MakeAppRoot();
        ASSERT_NE(root, nullptr);
        cache = MenuIconCache::Instance();
        ASSERT_NE(cache, nullptr) << "this machine has the memory for the cache";
    }
    void TearDown() override {
        // The engine goes first, while the sink and the list it writes to still exist; only then
        // is the state that the game keeps beyond its engine forgotten.
        engine.reset();
        testing_support::ForgetGame();
        engine::Log::SetSink(sink);
        engine::Log::ResetErrorCount();
    }

    /// The cached icon of that part, while it is at home.
    SceneObject* Home(std::string_view name) const {
        // Icons at home are inactive, and the search by name has to find them all the same.
        engine::Transform* icon = cache->IconsParent()->transform().Find(name);
        return icon ? &icon->object() : nullptr;
    }

    testing_support::TempAssets temp;
    engine::ScriptedInputSource* pointer = nullptr;
    // Held by pointer so that TearDown can destroy the engine at a chosen moment, ahead of
    // ForgetGame.
    std::unique_ptr<engine::Engine> engine;
    SceneObject* root = nullptr;
    MenuIconCache* cache = nullptr;
    std::vector<std::string> errors;
    engine::Log::Sink sink;
};

TEST_F(MenuIconCacheTest, TheDataListsEveryPartOfTheCatalogue) {
    SceneObject* data = engine::Templates::Instantiate(MenuIconCache::DATA_TEMPLATE);
    ASSERT_NE(data, nullptr);
    const auto& listed = data->GetComponent<MenuIconCacheData>()->menuIconNames;
    const std::set<std::string> names(listed.begin(), listed.end());
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(names.size(), listed.size()) << "a name is listed twice";
    const InventionMenuFolderContents* catalogue = InventionMenuFolderContents::Instance();
    ASSERT_NE(catalogue, nullptr);
    // The check runs one way: the data may list names that are in no category.
    for (const auto& category : catalogue->categoryDatas)
        for (const std::string& part : category.objects) EXPECT_TRUE(names.contains(part)) << part;
    // Every part that has a drawn icon is cached, hidden, badged at home.
    for (const std::string& name : listed) {
        // A listed part without an icon template is allowed and has nothing to cache.
        if (!engine::Templates::Exists(std::string(InventionMenu::ICON_PATH) + name)) continue;
        SceneObject* icon = Home(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_FALSE(icon->IsActiveSelf()) << name;
        EXPECT_NE(icon->GetComponentInChildren<PartCounter>(true), nullptr) << name;
    }
}

TEST_F(MenuIconCacheTest, ASecondCacheRemovesItselfAndAnUnknownPartGivesNone) {
    SceneObject& other = SceneObject::Create("Other");
    MenuIconCache& second = other.AddComponent<MenuIconCache>();
    second.Init();
    engine->RunFrame();
    // The second component is gone by the end of the frame, while the object that carried it
    // stays.
    EXPECT_EQ(other.GetComponent<MenuIconCache>(), nullptr);
    EXPECT_EQ(MenuIconCache::Instance(), cache);

    EXPECT_EQ(cache->GetCachedMenuIcon("Teapot"), nullptr);
    // Exactly one error since SetUp, so booting and the second cache logged none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("ITEM DID NOT EXIST IN CACHE: Teapot cache size: "));

    SceneObject& bare = SceneObject::Create("Bare");
    EXPECT_EQ(MenuIconCache::SetItemCounter(bare, 0), nullptr);
    // The error for the unknown part is still in the list, so this one is read from the back.
    EXPECT_EQ(errors.back(), "Quillomar: No CounterPos in Icon: Bare");
}

// The sandbox tray borrows its category icons; a scene change takes every one back, reset and hidden.
TEST_F(MenuIconCacheTest, TheTrayBorrowsIconsAndASceneChangeTakesThemBack) {
    SceneObject* ball = Home("BathingBall");
    ASSERT_NE(ball, nullptr);
    SceneTransitionManager::Instance().GoToNewCustomLevel("1");
    // Gives the scene change time to finish and the tray time to fetch its icons.
    engine->RunSeconds(1.5);
    ASSERT_NE(InventionMenu::instance, nullptr);
    EXPECT_NE(ball->transform().Parent(), &cache->IconsParent()->transform()) << "lent to the tray";
    EXPECT_TRUE(ball->transform().IsChildOf(InventionMenu::instance->transform()));
    EXPECT_TRUE(ball->IsActiveInHierarchy());
    // Stands for something added to an icon while it is on loan; the cache has to strip it when
    // the icon comes home.
    ball->AddComponent<IconSparkler>();

    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    engine->RunSeconds(1.5);
    // The cache must survive the scene change, or the ball pointer used below would no longer be
    // valid.
    ASSERT_EQ(MenuIconCache::Instance(), cache);
    EXPECT_EQ(ball->transform().Parent(), &cache->IconsParent()->transform());
    EXPECT_FALSE(ball->IsActiveSelf());
    // Position and scale are back to neutral, whatever the tray had set.
    EXPECT_EQ(ball->transform().LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(ball->transform().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(ball->GetComponent<IconSparkler>(), nullptr);

    // and lends the same icon again next time
    SceneTransitionManager::Instance().GoToNewCustomLevel("2");
    engine->RunSeconds(1.5);
    EXPECT_TRUE(ball->IsActiveInHierarchy());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace game
