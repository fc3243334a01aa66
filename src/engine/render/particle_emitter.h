#pragma once
/// Particles: sparks, smoke, splashes. The emitter owns its particles and moves them on each frame.
///
/// Playing and emitting are separate: `Stop` ends emission and lets the live particles finish, `Clear`
/// removes them, `Pause` freezes everything, and `emissionEnabled` switches new particles off while the
/// system keeps playing. Random numbers come from the emitter's own generator, so effects never change
/// the random numbers that the rest of the game sees. Shapes follow the emitter's transform, negative
/// scale included: a mirrored emitter sprays the mirrored way.

#include "engine/core/math.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class DrawList;
class Material;

/// A value picked evenly between two bounds each time it is used.
struct RandomRange {
    float min = 1, max = 1;
    RandomRange() = default;
    RandomRange(float value) : min(value), max(value) {}
    RandomRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitterShape { Point, Cone, Sphere, Circle };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
};

struct ParticleSettings {
    float duration = 5; // seconds in one cycle
    bool looping = true;
    bool playOnAwake = true;
    RandomRange startDelay{0};
    RandomRange startLifetime{5};
    RandomRange startSpeed{5};    // units/s along the shape's direction
    RandomRange startSize{1};     // units across
    RandomRange startRotation{0}; // degrees about the view axis
    Color startColor = Color::White();
    Color startColorAlt = Color::White(); // each particle picks between the two
    float gravityModifier = 0;            // times 9.81 units/s² downward
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float rateOverTime = 10;           // particles per second
    float rateOverDistance = 0;        // particles per unit the emitter moves
    std::vector<ParticleBurst> bursts; // in time order
    int maxParticles = 1000;
    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25; // degrees, cone half-angle, around the local +y axis
    float shapeRadius = 1; // units
    /// Colour and size at the end of life, multiplying the start; faded linearly over the lifetime.
    Color endColor = Color::White();
    float endSize = 1;
    float angularVelocity = 0; // degrees/s
    /// Sizes follow the emitter's scale, as its shape and (in local space) its motion do: for an effect
    /// written in the units of a scaled object, such as a tray icon that hangs in front of the camera.
    bool sizeFollowsScale = false;
};

class ParticleEmitter {
public:
    struct Particle {
        Vec3 position; // in the simulation space
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0;
        Color color;
    };

    ParticleSettings settings;
    bool emissionEnabled = true;

    explicit ParticleEmitter(uint32_t seed = 1) : _random(seed) {}

    void Play();
    /// Ends emission; live particles fly on unless `clear`.
    void Stop(bool clear = false);
    void Pause() { _paused = true; }
    void Clear() { _particles.clear(); }

    /// Between Play and Stop (or the end of a cycle that does not loop), paused or not.
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _playing && !_paused && emissionEnabled; }
    /// Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    /// Moves time on by `seconds`, with the emitter's current pose. A paused emitter does nothing.
    void Simulate(double seconds, const Mat4& localToWorld);
    const std::vector<Particle>& Particles() const { return _particles; }
    /// A particle's position in the world.
    Vec3 WorldPosition(const Particle& particle) const;
    double Time() const { return _time; }
    /// What a particle's size is multiplied by in the world: the emitter's scale when sizes follow it, else 1.
    double SizeScale() const;
    /// Adds every particle as a square facing the camera, all in one shape (so one sorting order).
    void Draw(DrawList& list, const Material& material, int sortingOrder) const;

private:
    float Pick(const RandomRange& range);
    void Emit(int count, const Mat4& localToWorld);

    std::vector<Particle> _particles;
    std::mt19937 _random;
    Mat4 _localToWorld{1};
    Vec3 _lastPosition{0};
    bool _hasLastPosition = false;
    bool _playing = false, _paused = false;
    double _time = 0, _delay = 0, _owed = 0;
    size_t _nextBurst = 0;
};

} // namespace engine
