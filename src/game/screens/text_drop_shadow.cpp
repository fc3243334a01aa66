#include "game/screens/text_drop_shadow.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {
// The strip's own colour until the strip hosts the windows.
constexpr engine::Color WINDOW_SHADOW{0.16f, 0.09f, 0.05f, 0.7f};
} // namespace

engine::Color TextDropShadow::WindowColor() { return WINDOW_SHADOW; }

engine::TextMesh* TextDropShadow::Add(engine::SceneObject& text, const engine::Color& color) {
    if (!text.GetComponent<engine::TextMesh>()) return nullptr;
    engine::SceneObject& copy = engine::SceneObject::Clone(text);
    auto* mesh = copy.GetComponent<engine::TextMesh>();
    mesh->color = color;
    copy.transform().SetParent(&text.transform());
    copy.transform().SetLocalPosition(OFFSET);
    copy.transform().SetLocalScale(engine::Vec3(1));
    return mesh;
}

} // namespace game
