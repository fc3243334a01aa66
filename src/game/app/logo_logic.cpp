/*
 * Runs the logo scene as a set of cooperating routines. Start begins loading the next scene with
 * its activation held back, prepares the fade plane and sounds, and starts the jingle. The
 * jingle's end and a touch both lead to DoTransition, which lets just the first through.
 * TransitionRoutine then fades to black, shows the splashes in turn and finally releases the
 * loaded scene, while FadeOutLogoAudio silences the jingle beside it.
 */
#include "game/app/logo_logic.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/fade_plane_controller.h"
#include "game/app/plane_maker.h"
#include "game/app/scripted_geometry.h"
#include "game/app/settings.h"
#include "game/app/touch_listener.h"
#include "game/invention/menu_icon_cache.h"
#include "game/screens/loading_indicator.h"
#include "game/screens/localizations.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(LogoLogic);

namespace {

std::shared_ptr<const engine::AudioClip> LogoSound(const char* name) {
    return engine::Engine::Current().audio().Clip(std::string("Logo/Sounds/") + name);
}

/// One step of the jingle: the pitch to set first (0 keeps it), the sound, and the wait after it.
struct JingleStep {
    float pitch;
    int clip; // 0 q_jump1, 1 q_jump2, 2 quillomar, 3 plop, 4 flower
    double wait;
};
// The waits add up to 6.1 s, so with JINGLE_DELAY the transition starts by itself 6.19 s after the
// routine begins. The last step has pitch 0 and so plays at the 1.3 left by the pop before it.
constexpr JingleStep JINGLE[] = {
    {0, 0, 0.4},    {0, 1, 0.4},      {0, 2, 1.6},     {0.7f, 3, 0.3},  {0.8f, 3, 0.3},  {0.9f, 3, 0.18},
    {1.0f, 3, 0.1}, {1.05f, 3, 0.15}, {1.1f, 3, 0.18}, {1.2f, 3, 0.28}, {1.3f, 3, 0.21}, {0, 4, 2.0},
};
// An index into JINGLE, counted from 0: step 4 is due 2.79 s after the start. Adding or removing
// an earlier step means changing this too.
constexpr int BALLOON_STEP = 4; // the balloon squeaks in with the second pop
constexpr float BALLOON_PITCH = 1.5f;

} // namespace

void LogoLogic::Start() {
    animatedLogo = engine::SceneObject::Find("animatedLogo");
    TouchHandler::Start();
    loadStartScene = engine::Scenes::LoadAsync(BaseComponentsSettings::appStartScene);
    // Set right after the request, so that a quick load cannot replace the logo before
    // TransitionRoutine allows it.
    loadStartScene->allowActivation = false;
    if (Settings::USE_MENU_ICON_CACHING()) MenuIconCache::BuildTemplatesLater();
    object().AddComponent<TouchListener>();

    auto& controller = object().AddComponent<FadePlaneController>();
    fadePlaneController = &controller;
    engine::Camera* camera = engine::Camera::Main();
    const double cameraZ = camera ? camera->transform().Position().z : 0;
    // The plane starts fully transparent; the fades move its alpha between 0 and 1.
    fadePlane = &controller.CreateFadePlane(engine::Color(0, 0, 0, 0), cameraZ + FADE_PLANE_DISTANCE);

    auto& voice = object().AddComponent<engine::AudioSource>();
    voice.SetPlayOnAwake(false);
    audioSource = &voice;
    // The balloon has its own source so that its pitch of 1.5 does not disturb the pitch of the
    // pops, which play at the same time.
    auto& balloon = object().AddComponent<engine::AudioSource>();
    balloon.SetPlayOnAwake(false);
    balloonAudioSource = &balloon;
    balloonClip = LogoSound("Ballong3");
    quillomarClip = LogoSound("Quillomar");
    q_jump1 = LogoSound("Q-hopp1");
    q_jump2 = LogoSound("Q-hopp2");
    plop = LogoSound("PopZ");
    flower = LogoSound("KlockspelBlomma1");

    StartRoutine("LogoSoundRoutine", LogoSoundRoutine());
}

engine::Routine LogoLogic::LogoSoundRoutine() {
    // Each wait runs to its step's place in the tune, counted from the start, not from the frame the
    // last step happened to land in: so the frames' rounding never adds up, and every sound stays on
    // the beat of the logo's animation, which is timed to the same table.
    const double started = engine::Time::Now();
    double due = JINGLE_DELAY;
    co_await engine::Seconds(due);
    // The order must match the clip numbers in JingleStep, which index this array.
    const std::shared_ptr<const engine::AudioClip>* clips[] = {&q_jump1, &q_jump2, &quillomarClip, &plop, &flower};
    for (int i = 0; i < int(std::size(JINGLE)); ++i) {
        const JingleStep& step = JINGLE[i];
        if (!audioSource) co_return;
        if (step.pitch > 0) audioSource->SetPitch(step.pitch);
        if (i == BALLOON_STEP && balloonAudioSource) {
            balloonAudioSource->SetPitch(BALLOON_PITCH);
            balloonAudioSource->PlayOneShot(balloonClip);
        }
        audioSource->PlayOneShot(*clips[step.clip]);
        due += step.wait;
        // If the first sound comes at 0.10 s instead of 0.09, the second is still due at 0.49, so
        // this wait is 0.39 s rather than 0.4.
        co_await engine::Seconds(due - (engine::Time::Now() - started));
    }
    DoTransition();
}

void LogoLogic::DoTransition() {
    // The flag is never reset, so further touches, or the jingle ending after a touch, cannot
    // start a second transition.
    if (alreadyTransitioning) return;
    alreadyTransitioning = true;
    StartRoutine("TransitionRoutine", TransitionRoutine());
}

engine::Routine LogoLogic::TransitionRoutine() {
    if (fadePlane && fadePlaneController) fadePlaneController->Fade(*fadePlane, 1, fadeTime);
    StartRoutine("FadeOutLogoAudio", FadeOutLogoAudio());
    co_await engine::Seconds(fadeTime);
    // Removed only after the fade's time has passed, when the plane should hide it.
    if (animatedLogo) engine::SceneObject::Destroy(animatedLogo.Get());

    const std::vector<std::string>& splashes = BaseComponentsSettings::splashTemplateNames;
    while (currentSplashIndex < int(splashes.size())) {
        // Each splash is created and destroyed behind the black plane, so the player sees only the
        // fades. With fadeTime at 0.5 one splash takes 0.5 + 0.8 + 0.5 = 1.8 s.
        engine::SceneObject* splash = engine::Templates::Instantiate("Splash/" + splashes[size_t(currentSplashIndex)]);
        if (fadePlane && fadePlaneController) fadePlaneController->Fade(*fadePlane, 0, fadeTime);
        co_await engine::Seconds(fadeTime + SPLASH_HOLD);
        if (fadePlane && fadePlaneController) fadePlaneController->Fade(*fadePlane, 1, fadeTime);
        co_await engine::Seconds(fadeTime);
        if (splash) engine::SceneObject::Destroy(splash);
        ++currentSplashIndex;
    }

    // The loading message goes up before activation is allowed, so that it covers the change of
    // scene.
    LoadingIndicator::Show(Localizations::GetLoadingMessage());
    if (loadStartScene) loadStartScene->allowActivation = true;
}

engine::SceneObject& LogoLogic::CreateBackground(const engine::Color& color, double zPosition) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 corner = camera ? camera->ViewportToWorldPoint({1, 1, 1}) : engine::Vec3(0);
    engine::SceneObject& background = engine::SceneObject::Create("Background");
    auto& renderer = background.AddComponent<engine::MeshRenderer>();
    auto& geometry = background.AddComponent<ScriptedGeometry>();
    std::shared_ptr<engine::Mesh> mesh = geometry.NewMesh(PlaneMaker::PLANE_MESH_NAME);
    // The quad mirrors the view's top right corner about the origin, so it suits a camera centred
    // on x = y = 0: a corner at (4, 3) gives a plane 8 wide and 6 high. Without a camera the
    // corner is 0 and the quad has no area.
    mesh->vertices = {
        {-corner.x, -corner.y, 0}, {-corner.x, corner.y, 0}, {corner.x, corner.y, 0}, {corner.x, -corner.y, 0}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    renderer.mesh = mesh;
    geometry.NewMaterial(BACKGROUND_SHADER, renderer, color);
    background.transform().SetPosition({0, 0, zPosition});
    return background;
}

engine::Routine LogoLogic::FadeOutLogoAudio() {
    while (audioSource && audioSource->Volume() > 0) {
        // From a volume of 1 the fade lasts about 0.125 s, well within the default fadeTime.
        // Clamping at 0 lets the loop end exactly there.
        audioSource->SetVolume(std::max(0.0f, audioSource->Volume() - AUDIO_FADE_RATE * float(engine::Time::Delta())));
        co_await engine::NextFrame();
    }
    // Stopped once silent, so that no later step of the jingle plays during the splashes.
    StopRoutine("LogoSoundRoutine");
}

} // namespace game
