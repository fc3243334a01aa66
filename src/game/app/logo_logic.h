#pragma once
/// The logo scene: plays the logo's jingle while the chapter screen loads behind it, held back (the tray
/// icons that the chapter screen caches have their templates built in the logo's spare frames); at a
/// touch, or when the jingle is over, fades to black, shows the splash screens, puts up "Loading" and lets
/// the chapter screen in.

#include "engine/scene/scene_manager.h"
#include "game/app/touch_handler.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
} // namespace engine

namespace game {

class FadePlaneController;

class LogoLogic : public TouchHandler {
public:
    /// Any touch that begins, anywhere, moves on.
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override { DoTransition(); }
    /// Fades out and moves on; once.
    void DoTransition();
    bool IsTransitioning() const { return alreadyTransitioning; }
    /// A plain backdrop "Background" the size of the main camera's view, tinted `color`, at z `zPosition`.
    static engine::SceneObject& CreateBackground(const engine::Color& color, double zPosition);

    float fadeTime = 0.5f; // seconds of each fade to and from black

protected:
    void Start() override;

private:
    engine::Routine LogoSoundRoutine();
    engine::Routine TransitionRoutine();
    engine::Routine FadeOutLogoAudio();

    /// How fast the jingle fades once the player moves on, in volume per second.
    static constexpr float AUDIO_FADE_RATE = 8;
    /// The silence before the jingle, seconds.
    static constexpr double JINGLE_DELAY = 0.09;
    /// How long a splash screen shows between its fades, seconds.
    static constexpr double SPLASH_HOLD = 0.8;
    static constexpr const char* BACKGROUND_SHADER = "Shaders/Unlit/Texture";
    /// The fade plane hangs this far in front of the camera.
    static constexpr double FADE_PLANE_DISTANCE = 1;

    std::shared_ptr<const engine::AudioClip> balloonClip, quillomarClip, q_jump1, q_jump2, plop, flower;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> balloonAudioSource;
    engine::Ref<engine::SceneObject> animatedLogo;
    bool alreadyTransitioning = false;
    engine::Ref<FadePlaneController> fadePlaneController;
    engine::Ref<engine::SceneObject> fadePlane;
    int currentSplashIndex = 0;
    std::shared_ptr<engine::SceneLoad> loadStartScene;
};

} // namespace game
