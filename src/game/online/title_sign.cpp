/*
 * Puts a title on the text meshes under `HeaderText` and publishes the sign through `instance`, so
 * that code elsewhere can change the title. `Awake` gathers the meshes before it sets a first
 * title, and `SetHeader` relies on that list.
 */
#include "game/online/title_sign.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/base_components_settings.h"
#include "game/app/place_component.h"
#include "game/app/scene_transition_manager.h"
#include "game/online/custom_levels_menu.h"
#include "game/screens/localizations.h"

namespace game {

REGISTER_COMPONENT(TitleSign);

void TitleSign::Awake() {
    instance = this;
    if (engine::Transform* header = transform().Find("HeaderText"))
        for (engine::TextMesh* mesh : header->object().GetComponentsInChildren<engine::TextMesh>(true)) {
            titleMeshes.emplace_back(mesh);
            // Pushed in step with `titleMeshes`: `SetHeader` pairs the two lists by index.
            _authoredSizes.push_back(mesh->characterSize);
        }
    // A friend's title waits for that friend's entry of the friends list to set it.
    if (CustomLevelsMenu::SelectedUserIsLocalUser()) SetHeader(Localizations::GetMyInventionsTitle(), AUTHORED_SIZE);
}

void TitleSign::Start() {
    if (BaseComponentsSettings::appSuffix != BaseComponentsSettings::AppSuffix::DODARERO) return;
    if (auto* place = GetComponent<PlaceComponent>()) {
        place->offsetX = 0;
        place->Place();
    }
}

void TitleSign::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void TitleSign::SetHeader(const std::string& header, float fontSize) {
    for (size_t i = 0; i < titleMeshes.size(); ++i)
        if (engine::TextMesh* mesh = titleMeshes[i].Get()) {
            mesh->text = header;
            // Scales from the stored size, so repeated calls don't add up: 0.7 at `fontSize` 5
            // gives 0.7 * 5 / 7 = 0.5.
            mesh->characterSize = _authoredSizes[i] * fontSize / AUTHORED_SIZE;
        }
}

} // namespace game
