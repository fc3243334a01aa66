/*
 * Builds one hidden icon per listed name, lends icons out by name and takes them back under its
 * own parent object. The map keeps its entry while an icon is out, so what marks an icon as lent
 * is its parent, not the map. A static reference names the one active cache, which `Init` sets and
 * `OnDestroy` clears.
 */
#include "game/invention/menu_icon_cache.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/app/vantro_util.h"
#include "game/editor/icon_sparkler.h"
#include "game/editor/invention_menu.h"
#include "game/invention/menu_icon_cache_data.h"

namespace game {

using engine::Log;
using engine::SceneObject;

REGISTER_COMPONENT(MenuIconCache);

void MenuIconCache::Init() {
    // A second cache leaves before `_isInstance` is set, so its `OnDestroy` does not clear the
    // reference to the first one.
    if (referance) {
        SceneObject::Destroy(this);
        return;
    }
    referance = this;
    _isInstance = true;
    _cachesParent = &SceneObject::Create(CACHE, &transform());
    SceneObject* data = engine::Templates::Instantiate(DATA_TEMPLATE);
    // Without the data template this object is still the active cache, but an empty one with no
    // icons parent.
    if (!data) return;
    if (const MenuIconCacheData* names = data->GetComponent<MenuIconCacheData>())
        BuildCacheForMenuIcons(names->menuIconNames);
    // The list of names belongs to this object, so it may go only once the icons are built.
    SceneObject::DestroyImmediate(data);
}

void MenuIconCache::BuildTemplatesLater() {
    const SceneObject* data = engine::World::Current().Templates().Prototype(DATA_TEMPLATE);
    const MenuIconCacheData* names = data ? data->GetComponent<MenuIconCacheData>() : nullptr;
    if (!names) return; // Init reports it
    std::vector<std::string> icons;
    for (const std::string& name : names->menuIconNames) icons.push_back(std::string(InventionMenu::ICON_PATH) + name);
    engine::Templates::BuildLater(icons);
}

void MenuIconCache::BuildCacheForMenuIcons(const std::vector<std::string>& fileNames) {
    if (!_menuIconsCacheParent) _menuIconsCacheParent = &SceneObject::Create(ICONS, &_cachesParent->transform());
    std::vector<std::string> icons;
    for (const std::string& name : fileNames) icons.push_back(std::string(InventionMenu::ICON_PATH) + name);
    engine::Templates::Preload(icons);
    std::string undrawn;
    for (const std::string& name : fileNames) {
        // Names without a template are gathered into one log line instead of one each.
        if (!engine::Templates::Exists(std::string(InventionMenu::ICON_PATH) + name))
            undrawn += " " + name;
        else
            BuildIcon(name);
    }
    if (!undrawn.empty()) Log::Info("Quillomar: no tray icon to cache for{}", undrawn);
}

SceneObject* MenuIconCache::BuildIcon(const std::string& name) {
    // The tray's own way of making an icon (hit area, badge, drawn above the tray), done in advance.
    SceneObject* icon = InventionMenu::MakeIcon(name, 0);
    if (!icon) return nullptr;
    icon->SetName(name);
    icon->transform().SetParent(&_menuIconsCacheParent->transform());
    VantroUtil::ResetTransform(icon->transform());
    icon->SetActive(false);
    // On a rebuild `name` is the map's own key; assigning to the existing entry replaces only the
    // dead reference and leaves the key valid.
    menuIconsCache[name] = icon;
    return icon;
}

PartCounter* MenuIconCache::SetItemCounter(SceneObject& menuIcon, int amount) {
    return InventionMenu::InitItemCounter(menuIcon, amount);
}

SceneObject* MenuIconCache::GetCachedMenuIcon(std::string_view key) {
    const auto it = menuIconsCache.find(key);
    if (it == menuIconsCache.end()) {
        Log::Error("ITEM DID NOT EXIST IN CACHE: {} cache size: {}", key, menuIconsCache.size());
        return nullptr;
    }
    SceneObject* icon = it->second.Get();
    // A lent icon goes with a tray that is destroyed without a scene change: make it again.
    if (!icon) icon = BuildIcon(it->first);
    if (icon) icon->SetActive(true);
    return icon;
}

void MenuIconCache::ReturnMenuIconToCache(SceneObject* g) {
    if (!g || !_menuIconsCacheParent) return;
    // The new parent is set before the transform is reset, so that the rest pose is the one under
    // the cache.
    g->transform().SetParent(&_menuIconsCacheParent->transform());
    if (IconSparkler* sparkler = g->GetComponent<IconSparkler>()) SceneObject::DestroyImmediate(sparkler);
    VantroUtil::ResetTransform(g->transform());
    g->SetActive(false);
}

void MenuIconCache::ReturnAllMenuIconsToCache() {
    // An icon counts as lent only once its borrower has given it another parent. Returning one
    // does not change the map, so the loop may go on.
    for (auto& [name, ref] : menuIconsCache)
        if (SceneObject* icon = ref.Get(); icon && icon->transform().Parent() != &_menuIconsCacheParent->transform())
            ReturnMenuIconToCache(icon);
}

bool MenuIconCache::IsCachedIcon(const SceneObject& icon) const {
    const auto it = menuIconsCache.find(icon.Name());
    // The name alone is not enough: another object may share it, so the identity is compared too.
    return it != menuIconsCache.end() && it->second.Get() == &icon;
}

void MenuIconCache::OnDestroy() {
    if (!_isInstance) return;
    // Icons that are lent out are destroyed as well, wherever they hang.
    for (auto& [name, ref] : menuIconsCache)
        if (SceneObject* icon = ref.Get()) SceneObject::Destroy(icon);
    menuIconsCache.clear();
    referance = nullptr;
}

} // namespace game
