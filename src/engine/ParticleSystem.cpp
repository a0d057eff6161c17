/*
 * Runs the life of an effect's particles, from emission to drawing. Each Update hands the frame's
 * time to Simulate, which moves and expires the live particles before EmitOverTime adds new ones
 * through Emit and Spawn. Stopping only sets _stoppedEmitting; _playing falls once the last
 * particle is gone. Positions stay in the chosen simulation space, and Draw and WorldBounds
 * convert them through ToWorld.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace Engine {
namespace {

float Pick(const ParticleSystem::Range& r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

}  // namespace

void ParticleSystem::Play() {
    // Resuming keeps the clock, the carry and the next burst. A system that is winding down after
    // Stop starts afresh below, while its old particles live on.
    if (_paused) {
        _paused = false;
        return;
    }
    if (_playing && !_stoppedEmitting) return;
    _playing = true;
    _stoppedEmitting = false;
    _time = 0.f;
    _emitCarry = 0.f;
    _nextBurst = 0;
    // EmitOverTime walks the bursts once and stops at the first one not yet due, so they must be
    // in time order.
    std::stable_sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    _stoppedEmitting = true;
    _paused = false;
    if (clear) Clear();
    if (_particles.empty()) _playing = false;
}

void ParticleSystem::Pause() {
    if (_playing) _paused = true;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // Beyond the cap, requests are dropped: Emit(50) with 980 of 1000 alive adds 20.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Particle p;
    Vector3 direction{0, 1, 0};
    Vector3 offset{};
    float angle = Random::Range(0.f, 2.f * Mathf::Pi);
    switch (shape) {
        case Shape::Point: break;
        case Shape::Circle:
            direction = {std::cos(angle), std::sin(angle), 0};
            // The square root spreads particles evenly over the disc: a random 0.25 lands at half
            // the radius, which encloses a quarter of the area.
            offset = direction * (shapeRadius * std::sqrt(Random::Value()));
            break;
        case Shape::Cone: {
            // The angle is measured from +y to either side, so a coneAngle of 25 makes a fan of 50
            // degrees.
            float spread = Random::Range(-coneAngle, coneAngle) * Mathf::Deg2Rad;
            direction = {std::sin(spread), std::cos(spread), 0};
            offset = Vector3{Random::Range(-shapeRadius, shapeRadius), 0, 0};
            break;
        }
    }
    p.position = offset;
    p.velocity = direction * Pick(startSpeed);
    // World particles take the emitter's place and rotation once, at birth, and do not follow it
    // afterwards.
    if (simulationSpace == SimulationSpace::World) {
        p.position = GetTransform().TransformPoint(p.position);
        p.velocity = GetTransform().Rotation() * p.velocity;
    }
    // The floor keeps the division by startLifetime in Draw away from zero.
    p.startLifetime = std::max(0.001f, Pick(startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Pick(startSize);
    p.startColor = startColor == startColorMax ? startColor : Color::Lerp(startColor, startColorMax, Random::Value());
    p.rotation = Pick(startRotation);
    p.angularVelocity = Pick(angularVelocity);
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (_paused || dt <= 0.f) return;
    // Age and move the live particles.
    for (Particle& p : _particles) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so gravity already counts in this step: from rest,
        // with 10 and a dt of 0.1, velocity becomes -1 and the particle drops 0.1.
        p.velocity.y -= gravityModifier * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.f; });

    // Emitting after the move leaves newborn particles at their starting point with their full
    // lifetime until the next step.
    if (_playing && !_stoppedEmitting) EmitOverTime(dt);
    // A stopped system plays on until its last particle is gone.
    if (_stoppedEmitting && _particles.empty()) _playing = false;
}

void ParticleSystem::EmitOverTime(float dt) {
    _time += dt;
    for (; _nextBurst < bursts.size() && bursts[_nextBurst].time <= _time; ++_nextBurst) Emit(bursts[_nextBurst].count);
    // Fractions carry over: a rate of 10 with a dt of 0.016 adds 0.16 a step, so the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    _emitCarry += rateOverTime * dt;
    int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
    if (_time >= duration) {
        if (looping) {
            // The overrun is kept, so 5.02 in a loop of 5 goes on from 0.02. The floor avoids a
            // remainder by zero, which would be NaN.
            _time = std::fmod(_time, std::max(duration, 0.001f));
            _nextBurst = 0;
        } else {
            _stoppedEmitting = true;
        }
    }
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
    int n = std::min(size, static_cast<int>(_particles.size()));
    std::copy_n(_particles.begin(), std::max(0, n), buffer);
    return std::max(0, n);
}

void ParticleSystem::SetParticles(const Particle* buffer, int count) {
    int n = std::min(count, static_cast<int>(_particles.size()));
    std::copy_n(buffer, std::max(0, n), _particles.begin());
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Clear();
        // Play returns early for a system that is still emitting, so the flag has to fall first.
        _playing = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Clear();
    _playing = false;
    _paused = false;
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
    return simulationSpace == SimulationSpace::World ? p : GetTransform().TransformPoint(p);
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (!drawnByCamera) return;
    Renderer& r = context.GetRenderer();
    Color tint = SharedMaterial() ? SharedMaterial()->MainColor() : Color::White();
    for (const Particle& p : _particles) {
        float life = 1.f - p.remainingLifetime / p.startLifetime;
        Color c = p.startColor * tint;
        if (useColorOverLifetime) c = c * colorOverLifetime.Evaluate(life);
        // With a start size of 0.2 and an end multiplier of 0.5, half a life gives 0.2 × 0.75 =
        // 0.15.
        float size = p.startSize * Mathf::LerpUnclamped(1.f, sizeOverLifetimeEnd, life);
        float pixels = context.ToPixels(size);
        if (pixels < 0.5f || c.a <= 0.f) continue;
        Vector2 at = context.ToScreen(ToWorld(p.position));
        if (texture) r.DrawTexture(*texture, {at.x - pixels / 2, at.y - pixels / 2, pixels, pixels}, c, p.rotation);
        else r.FillCircle(at, pixels / 2, c);
    }
}

std::optional<Rect> ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return std::nullopt;
    Vector3 first = ToWorld(_particles[0].position);
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (const Particle& p : _particles) {
        Vector3 w = ToWorld(p.position);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::DumpFields(nlohmann::json& fields) const {
    fields["isPlaying"] = _playing;
    fields["particleCount"] = _particles.size();
}

}  // namespace Engine
