#pragma once
/// Particles on a scene object: an emitter that follows the object's transform (mirrored when its
/// scale is negative) and draws with its renderer's material and sorting order.
///
///     sparks->Play();  sparks->emitter.emissionEnabled = false;  sparks->Stop();  sparks->Clear();

#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    void Describe(Fields& fields) override;

    ParticleEmitter emitter;

    void Play() { emitter.Play(); }
    void Stop(bool clear = false) { emitter.Stop(clear); }
    void Pause() { emitter.Pause(); }
    void Clear() { emitter.Clear(); }
    bool IsPlaying() const { return emitter.IsPlaying(); }
    bool IsPaused() const { return emitter.IsPaused(); }
    bool IsAlive() const { return emitter.IsAlive(); }
    void SetEmissionEnabled(bool enabled) { emitter.emissionEnabled = enabled; }
    bool IsEmissionEnabled() const { return emitter.emissionEnabled; }

    /// Around the live particles; empty when there are none.
    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void Update() override;
    const char* DefaultShader() const override { return "Unlit"; }
};

} // namespace engine
