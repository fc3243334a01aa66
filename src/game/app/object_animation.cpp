/*
 * Reads frame animations from data assets and hands out shared, read-only instances. A field that
 * names an animation goes through the trait at the end, which checks that the asset exists and
 * then calls `Load`. That returns the cached instance if there is one, and otherwise reads the
 * file and derives name and duration.
 */
#include "game/app/object_animation.h"

#include "engine/core/resources.h"
#include "engine/scene/data_node.h"

#include <map>

namespace game {

void ObjectAnimation::Describe(engine::Fields& fields) {
    fields("animationFrames", animationFrames)("loop", loop)("defaultFrameOnEnd", defaultFrameOnEnd);
}

std::shared_ptr<const ObjectAnimation> ObjectAnimation::Load(std::string_view assetName) {
    const auto file = engine::Resources::Find(assetName, engine::ResourceKind::Data);
    if (!file) throw engine::DataError("no frame animation named '" + std::string(assetName) + "'");
    // Keyed by file, so that tests with assets of their own never see another folder's animation.
    static std::map<std::string, std::shared_ptr<const ObjectAnimation>> cache;
    const std::string key = file->string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    auto animation = std::make_shared<ObjectAnimation>();
    engine::LoadFields(engine::DataNode::Load(assetName), *animation, assetName);
    // "Animation/Fire/Flicker.frames" gives "Flicker.frames" and then "Flicker". Without a slash,
    // `rfind` returns `npos`, and adding 1 wraps to 0, so the whole name is kept.
    const std::string_view fileName = assetName.substr(assetName.rfind('/') + 1);
    animation->name = std::string(fileName.substr(0, fileName.find('.')));
    for (const AnimationFrame& frame : animation->animationFrames) animation->duration += frame.duration;
    // Reached only after a complete load: an asset that throws is not cached and is read again on
    // the next call.
    cache.emplace(key, animation);
    return animation;
}

} // namespace game

namespace engine {

void FieldTraits<game::ObjectAnimationAsset>::Load(const DataNode& node, game::ObjectAnimationAsset& value) {
    if (node.IsNull()) {
        value = nullptr;
        return;
    }
    const std::string name = node.AsString();
    if (!Resources::Exists(name, ResourceKind::Data)) node.Fail("no frame animation named '" + name + "'");
    try {
        value = game::ObjectAnimation::Load(name);
    } catch (const DataError& e) { node.Fail(std::string("in frame animation '") + name + "': " + e.what()); }
}

} // namespace engine
