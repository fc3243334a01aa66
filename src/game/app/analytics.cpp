/*
 * Turns moments of play into named events with parameters and hands them to `AnalyticsBase`. The
 * level name is asked of the scene transition manager at the time of each call. Two of the calls
 * also raise a counter in the preferences, and the one for inventions uses its counter to grant
 * achievements.
 */
#include "game/app/analytics.h"

#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/app/analytics_base.h"
#include "game/app/scene_transition_manager.h"
#include "game/online/steam_user_local_user_info.h"

namespace game {

namespace {

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

} // namespace

std::string ANALYTICS::LevelName() { return SceneTransitionManager::Instance().GetLoadedLevelName(); }

void ANALYTICS::EnteredScene() { AnalyticsBase::SimpleEvent("EnteredLevel", "levelName", LevelName()); }

void ANALYTICS::ExitedScene(float gameTime) {
    // The name is whatever level counts as loaded right now, so call this before the next one
    // takes its place.
    AnalyticsBase::AnalyticsEvent("ExitedScene", {{"LevelName", LevelName()}, {"GameTime", gameTime}});
}

void ANALYTICS::CompletedLevelFirstTime(float gameTime, float starAmount) {
    // Replays go through `CompletedLevelReplayed`, which leaves this counter alone.
    Prefs().SetInt(COMPLETED_LEVEL_KEY, Prefs().GetInt(COMPLETED_LEVEL_KEY, 0) + 1);
    AnalyticsBase::AnalyticsEvent("CompletedLevel",
                                  {{"LevelName", LevelName()}, {"GameTime", gameTime}, {"StarAmount", starAmount}});
}

void ANALYTICS::CompletedLevelReplayed(float gameTime, float starAmount) {
    AnalyticsBase::AnalyticsEvent("CompletedLevelReplay",
                                  {{"LevelName", LevelName()}, {"GameTime", gameTime}, {"StarAmount", starAmount}});
}

void ANALYTICS::ClickedButton(std::string_view buttonName) {
    AnalyticsBase::SimpleEvent("ClickedButton", "ButtonName", buttonName);
}

void ANALYTICS::ClickedCrossPromo() { AnalyticsBase::SimpleEvent("ClickedCrossPromo"); }

void ANALYTICS::CreatedInvention(std::string_view slotName) {
    // The event carries the count before this save: the first invention reports 0 and stores 1.
    const int saved = Prefs().GetInt(SAVED_INVENTIONS_KEY, 0);
    AnalyticsBase::AnalyticsEvent("CreatedInvention",
                                  {{"NrofSavedInventions", saved}, {"SaveSlot", std::string(slotName)}});
    Prefs().SetInt(SAVED_INVENTIONS_KEY, saved + 1);
    // Tested with `>=`, so every save past a threshold asks again: the second save requests the
    // first achievement, and from the tenth on both are requested each time.
    if (saved + 1 >= CREATED_A_LEVEL_COUNT) SteamUserLocalUserInfo::SteamCreatedALevelAchievement();
    if (saved + 1 >= CREATED_10_LEVELS_COUNT) SteamUserLocalUserInfo::SteamCreated10LevelsAchievement();
}

} // namespace game
