#pragma once
/// The app root: one object for the whole game, made from the template "_GameController" by the first
/// scene that needs it. It carries the sound manager and the touch listener, reads the music setting and
/// starts the menu music; in development builds a long press of F12 (or three fingers) shows the build.

#include "engine/scene/component.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class GameController : public engine::Component {
public:
    static constexpr const char* musicSettingKey = "Inventions_MusicSetting";
    static constexpr const char* BUILD_VERSION_TEMPLATE = "Build/BuildVersionTemplate";
    /// Seconds the build gesture is held before the build shows, and how long it shows.
    static constexpr float BUILD_GESTURE_SECONDS = 2;
    static constexpr double BUILD_SHOW_SECONDS = 8;

    /// The sprite shaders that frozen parts swap between; empty when missing.
    static std::string DiffuseShader();
    static std::string FrozenShader();

    /// Switches the music on or off and stores the choice.
    void ToggleMusic(bool musicOn);
    /// Shows the build information when the gesture has been held long enough; otherwise starts over.
    void ShowBuildVersion();
    void SetDetermineGraphicsAndMemoryConsumption();
    static bool HasConnection();

    engine::SceneObject* BuildVersionObject() const { return buildVersionObject.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayMusicRoutine();

    engine::Ref<engine::Component> touchListener;
    int versionNumber = 0;
    engine::Ref<engine::SceneObject> buildVersionObject;
    float skipTimer = 0;
    bool _duplicate = false;
};

} // namespace game
