/*
 * Ties a particle emitter to the component life cycle. Enabling may start it, each update steps it
 * with the object's current matrix, and drawing hands it a material and a sorting order. Bounds
 * come from the live particles, gathered in world space first and then taken back to the object's
 * space.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_fields.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr int DOT_SIZE = 32; // pixels across the default particle

/// The default particle: a soft white dot.
const std::shared_ptr<Material>& DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        Image dot(DOT_SIZE, DOT_SIZE);
        for (int y = 0; y < DOT_SIZE; ++y)
            for (int x = 0; x < DOT_SIZE; ++x) {
                // Samples at pixel centres, so the dot is symmetric: x = 0 gives dx = -0.96875 and
                // x = 31 gives 0.96875. Alpha eases smoothly with the distance from the centre: a
                // fade of 0.5 gives 127, and the corners reach 0.
                const double dx = (x + 0.5) / DOT_SIZE * 2 - 1, dy = (y + 0.5) / DOT_SIZE * 2 - 1;
                const double fade = math::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                uint8_t* p = dot.At(x, y);
                // White even where alpha is 0, so that smooth filtering blends no dark fringe into
                // the edge.
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(255 * fade * fade * (3 - 2 * fade));
            }
        auto m = std::make_shared<Material>("Unlit");
        m->name = "Particle";
        m->mainTexture =
            Texture::FromImage(std::move(dot), {TextureWrap::Clamp, TextureFilter::Smooth, true}, "Particle");
        return m;
    }();
    return material;
}

uint32_t g_seed = 0;

} // namespace

ParticleSystem::ParticleSystem() : emitter(++g_seed) {}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ParticleSettings& s = emitter.settings;
    fields("duration", s.duration)("looping", s.looping)("playOnAwake", s.playOnAwake)("startDelay", s.startDelay)(
        "startLifetime", s.startLifetime)("startSpeed", s.startSpeed)("startSize", s.startSize)(
        "startRotation", s.startRotation)("startColor", s.startColor)("startColorAlt", s.startColorAlt)(
        "gravityModifier", s.gravityModifier)("simulationSpace", s.simulationSpace)("rateOverTime", s.rateOverTime)(
        "rateOverDistance", s.rateOverDistance)("bursts", s.bursts)("maxParticles", s.maxParticles)("shape", s.shape)(
        "shapeAngle", s.shapeAngle)("shapeRadius", s.shapeRadius)("endColor", s.endColor)("endSize", s.endSize)(
        "angularVelocity", s.angularVelocity)("sizeFollowsScale", s.sizeFollowsScale)("emission",
                                                                                      emitter.emissionEnabled);
}

void ParticleSystem::OnEnable() {
    // The base call lists this renderer with the render system; without it no camera would draw
    // the particles.
    Renderer::OnEnable();
    if (emitter.settings.playOnAwake) emitter.Play();
}

void ParticleSystem::Update() { emitter.Simulate(Time::FRAME, transform().LocalToWorld()); }

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    float biggest = 0;
    for (const auto& p : emitter.Particles()) {
        bounds.Encapsulate(emitter.WorldPosition(p));
        // The larger of start and end size counts: size 0.5 with endSize 2 gives 1, so at a size
        // scale of 1 the box grows by 0.5 on each side.
        biggest = std::max(biggest, p.size * std::max(1.0f, emitter.settings.endSize));
    }
    biggest = float(biggest * emitter.SizeScale());
    if (!bounds.IsEmpty()) {
        bounds.min -= Vec3(biggest * 0.5);
        bounds.max += Vec3(biggest * 0.5);
    }
    return bounds;
}

// Relies on this class's own WorldBounds: the base version calls LocalBounds and would recurse.
Bounds ParticleSystem::LocalBounds() const { return TransformBounds(WorldBounds(), transform().WorldToLocal()); }

void ParticleSystem::Draw(DrawList& list) {
    emitter.Draw(list, sharedMaterial ? *sharedMaterial : *DefaultMaterial(), sortingOrder);
}

} // namespace engine
