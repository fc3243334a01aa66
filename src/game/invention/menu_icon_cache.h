#pragma once
/// Every tray icon, built once at start-up and kept hidden on the app root, so that opening a tray tab
/// costs no template work on a small device. The tray borrows an icon and gives it back:
///
///     SceneObject* icon = MenuIconCache::Instance()->GetCachedMenuIcon("BathingBall");   // shown
///     ...
///     MenuIconCache::Instance()->ReturnMenuIconToCache(icon);                          // hidden again
///
/// A scene change takes back every icon still lent out (`ReturnAllMenuIconsToCache`), before the old
/// scene and its tray are destroyed. Which icons are cached is the data template
/// "Build/MenuIconCacheData" (`MenuIconCacheData`): every part of the catalogue.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class PartCounter;

class MenuIconCache : public engine::Component {
public:
    static constexpr const char* DATA_TEMPLATE = "Build/MenuIconCacheData";
    static constexpr const char* CACHE = "Cache";
    static constexpr const char* ICONS = "PartIcons";

    /// The cache, or null when icon caching is off.
    static MenuIconCache* Instance() { return referance.Get(); }

    /// Becomes the cache and builds every listed icon; a second cache removes itself instead.
    void Init();
    /// Has the listed icons' templates built in the spare time of the coming frames, so that `Init` then
    /// pays only for the copies: for the logo, which plays while the first menu, and the cache, are on
    /// their way.
    static void BuildTemplatesLater();
    /// Builds, badges and hides one icon per name (names without an icon template are left out).
    void BuildCacheForMenuIcons(const std::vector<std::string>& fileNames);
    /// Gives the icon a badge showing `amount`; null, with an error, when the icon has no "CounterPos".
    static PartCounter* SetItemCounter(engine::SceneObject& menuIcon, int amount);
    /// The icon of part `key`, shown, for the tray to place; null, with an error, when it is not cached.
    engine::SceneObject* GetCachedMenuIcon(std::string_view key);
    /// Takes an icon back home: hidden, unsparkled, at rest under "PartIcons". Nothing for null.
    void ReturnMenuIconToCache(engine::SceneObject* g);
    /// Takes back every icon that is lent out.
    void ReturnAllMenuIconsToCache();
    /// Whether the object is one of the cache's icons.
    bool IsCachedIcon(const engine::SceneObject& icon) const;
    size_t CachedCount() const { return menuIconsCache.size(); }
    engine::SceneObject* IconsParent() const { return _menuIconsCacheParent.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::SceneObject* BuildIcon(const std::string& name);

    static inline engine::Ref<MenuIconCache> referance;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> menuIconsCache;
    engine::Ref<engine::SceneObject> _cachesParent, _menuIconsCacheParent;
    bool _isInstance = false;
};

} // namespace game
