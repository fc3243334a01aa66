#pragma once
/// A picture with one child per language under its "Localizations": it shows the child of the current
/// language, and follows a change of language at once.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

enum class Language;

class CreateIconRewardPopup : public engine::Component {
public:
    /// Shows the current language's picture again.
    void OnLanguageChanged(Language newLanguage);

protected:
    void Start() override;

private:
    void Localize();

    engine::Ref<engine::SceneObject> _sceneObject;
    std::vector<engine::Ref<engine::SceneObject>> localizations;
};

} // namespace game
