#pragma once
/// The background of an invention scene: one template from "EnvironmentParts/" whose name begins with
/// "Bg", "BgHills" unless the level or invention names another.
///
///     BackgroundManager::Instance()->SetNewBackground(savedName);   // from a level text, checked
///
/// It lives on the main camera's object and goes with its scene.

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class BackgroundManager : public engine::Component {
public:
    static constexpr const char* DEFAULT_BACKGROUND = "BgHills";
    static constexpr const char* FOLDER = "EnvironmentParts/";

    /// The scene's manager, added to the main camera's object on first use; null without a main camera.
    static BackgroundManager* Instance();

    void SetDefaultBackground() { SetNewBackground(DEFAULT_BACKGROUND); }
    /// Shows the background `bgName` (any "(Clone)" dropped). A name from a level or an invention text is
    /// not trusted: anything that is not an existing background becomes "BgHills". The background that
    /// shows already is left as it is.
    void SetNewBackground(std::string bgName);
    /// The name of the background that shows, or "" for none.
    std::string GetCurrentBackgroundName() const;

    /// Whether `name` names a background that exists.
    static bool IsBackground(std::string_view name);

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<BackgroundManager> instance;
    engine::Ref<engine::SceneObject> currentBackground;
};

} // namespace game
