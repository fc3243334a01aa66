/*
 * Moves particles through time and adds them to a draw list as squares facing the camera. Simulate
 * does the work of a frame: it ages and moves the living, waits out the start delay, then emits by
 * rate, distance and burst through Emit. It also stores the pose that WorldPosition, SizeScale and
 * Draw read later, so it must run before drawing for the squares to follow the emitter.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/draw_list.h"

namespace engine {

namespace {
constexpr double GRAVITY = 9.81; // units/s²
} // namespace

void ParticleEmitter::Play() {
    // Pausing does not stop, so a paused, playing emitter keeps its clock; one paused while
    // stopped falls through to a fresh start.
    if (_paused) {
        _paused = false;
        if (_playing) return; // resumes where it was
    }
    if (_playing) return;
    _playing = true;
    _time = 0;
    _owed = 0;
    _nextBurst = 0;
    _delay = Pick(settings.startDelay);
    _hasLastPosition = false;
}

void ParticleEmitter::Stop(bool clear) {
    _playing = false;
    _paused = false;
    if (clear) Clear();
}

float ParticleEmitter::Pick(const RandomRange& range) {
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(_random);
}

Vec3 ParticleEmitter::WorldPosition(const Particle& particle) const {
    if (settings.simulationSpace == SimulationSpace::World) return particle.position;
    return Vec3(_localToWorld * Vec4(particle.position, 1));
}

void ParticleEmitter::Emit(int count, const Mat4& localToWorld) {
    std::uniform_real_distribution<double> unit(0, 1);
    // Particles beyond maxParticles are dropped, not owed to a later frame.
    for (int i = 0; i < count && int(_particles.size()) < settings.maxParticles; ++i) {
        Vec3 position{0}, direction{0, 1, 0};
        switch (settings.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Cone: {
            const double spread = settings.shapeAngle * math::DEG2RAD * unit(_random);
            const double around = 2 * math::PI * unit(_random);
            direction = {std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around)};
            // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area. Sharing the angle with the direction
            // makes particles lean outward from where they start.
            const double r = settings.shapeRadius * std::sqrt(unit(_random));
            position = {r * std::cos(around), 0, r * std::sin(around)};
            break;
        }
        case EmitterShape::Sphere: {
            const double z = unit(_random) * 2 - 1, around = 2 * math::PI * unit(_random);
            const double s = std::sqrt(1 - z * z);
            direction = {s * std::cos(around), s * std::sin(around), z};
            // The cube root does the same for volume: 0.125 gives half the radius.
            position = direction * (settings.shapeRadius * std::cbrt(unit(_random)));
            break;
        }
        case EmitterShape::Circle: {
            const double around = 2 * math::PI * unit(_random);
            direction = {std::cos(around), std::sin(around), 0};
            position = direction * (settings.shapeRadius * std::sqrt(unit(_random)));
            break;
        }
        }
        Particle p;
        const double speed = Pick(settings.startSpeed);
        if (settings.simulationSpace == SimulationSpace::World) {
            p.position = Vec3(localToWorld * Vec4(position, 1));
            // Through the full matrix, so a negative scale mirrors the spray; the speed stays as set.
            const Vec3 worldDirection = Vec3(localToWorld * Vec4(direction, 0));
            const double length = glm::length(worldDirection);
            p.velocity = length > 1e-12 ? worldDirection / length * speed : Vec3(0);
        } else {
            p.position = position;
            p.velocity = direction * speed;
        }
        // The floor keeps age / lifetime in Draw from dividing by zero.
        p.lifetime = std::max(Pick(settings.startLifetime), 1e-3f);
        p.size = Pick(settings.startSize);
        p.rotation = Pick(settings.startRotation);
        p.color = Color::Lerp(settings.startColor, settings.startColorAlt, float(unit(_random)));
        _particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(double seconds, const Mat4& localToWorld) {
    _localToWorld = localToWorld;
    if (_paused || seconds <= 0) return;

    // Age and move what lives.
    Vec3 gravity{0, -GRAVITY * settings.gravityModifier, 0};
    if (settings.simulationSpace == SimulationSpace::Local) {
        // Gravity pulls down in the world; a flattened emitter (scale 0) has no local down to speak of.
        const double det = glm::determinant(glm::dmat3(localToWorld));
        // Taken into local space, the pull measures the same once drawn: at scale 2, 9.81 becomes
        // 4.905 and the transform doubles it back.
        gravity = std::abs(det) > 1e-12 ? Vec3(glm::inverse(localToWorld) * Vec4(gravity, 0)) : Vec3(0);
    }
    // Survivors slide down over the dead in the same vector, keeping their order; the write index
    // never passes the particle being read.
    size_t kept = 0;
    for (Particle& p : _particles) {
        p.age += float(seconds);
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += settings.angularVelocity * float(seconds);
        _particles[kept++] = p;
    }
    _particles.resize(kept);

    if (!_playing) return;
    if (_delay > 0) {
        _delay -= seconds;
        if (_delay > 0) return;
        // Only the time past the delay counts: 0.3 s left and a 0.5 s step leave 0.2 s to emit in.
        seconds = -_delay;
        _delay = 0;
    }
    const Vec3 position = Vec3(localToWorld[3]);
    const double moved = _hasLastPosition ? glm::distance(position, _lastPosition) : 0;
    // Tracked with emission off too, so distance covered meanwhile is not owed when it returns.
    _lastPosition = position;
    _hasLastPosition = true;

    const double before = _time;
    _time += seconds;
    if (emissionEnabled) {
        _owed += settings.rateOverTime * seconds + settings.rateOverDistance * moved;
        // The fraction carries over: 10 per second over 0.25 s owes 2.5, emits 2 and keeps 0.5.
        const int whole = int(_owed);
        _owed -= whole;
        Emit(whole, localToWorld);
    }
    // Bursts whose time fell in this frame, cycle by cycle.
    double cycleStart = std::floor(before / settings.duration) * settings.duration;
    while (true) {
        for (; _nextBurst < settings.bursts.size(); ++_nextBurst) {
            const double at = cycleStart + settings.bursts[_nextBurst].time;
            if (at >= _time) break;
            // The start of the step is included and its end is not, so a burst on the boundary
            // waits for the next step. With emission off it is passed over, not saved up.
            if (at >= before && emissionEnabled) Emit(settings.bursts[_nextBurst].count, localToWorld);
        }
        if (cycleStart + settings.duration > _time || settings.duration <= 0) break;
        if (!settings.looping) {
            _playing = false;
            break;
        }
        // A step can cross cycles: with 5 s cycles, going from 4.9 to 5.1 restarts the list, and a
        // burst at 0 fires at 5.
        cycleStart += settings.duration;
        _nextBurst = 0;
    }
}

double ParticleEmitter::SizeScale() const {
    return settings.sizeFollowsScale ? glm::length(Vec3(_localToWorld[0])) : 1.0;
}

void ParticleEmitter::Draw(DrawList& list, const Material& material, int sortingOrder) const {
    if (_particles.empty()) return;
    const double scale = SizeScale();
    list.BeginShape(material, sortingOrder, Vec3(_localToWorld[3]));
    const Quat facing = list.View().rotation;
    for (const Particle& p : _particles) {
        // Simulate drops particles at the end of life, so t stays below 1.
        const float t = p.age / p.lifetime;
        const Color color = p.color * Color::Lerp(Color::White(), settings.endColor, t);
        const double half = p.size * math::Lerp(1.0, settings.endSize, t) * 0.5 * scale;
        // The spin about z applies first, then the camera's turn, so the square rolls within the
        // view plane.
        const Quat spin = facing * glm::angleAxis(double(p.rotation) * math::DEG2RAD, Vec3(0, 0, 1));
        const Vec3 right = spin * Vec3(half, 0, 0), up = spin * Vec3(0, half, 0);
        const Vec3 c = WorldPosition(p);
        const Vec3 corners[4] = {c - right - up, c + right - up, c + right + up, c - right + up};
        list.AddQuad(corners, {0, 0, 1, 1}, color);
    }
}

} // namespace engine
