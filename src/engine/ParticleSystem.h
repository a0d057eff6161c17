#pragma once
// A particle effect: emission over time and in bursts, lifetime, speed, size, colour over
// life, gravity, and read/write access to the live particles.
#include <vector>

#include "engine/Gradient.h"
#include "engine/RenderComponent.h"
#include "engine/Texture.h"

namespace Engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float startSize = 1.f;
    Color startColor = Color::White();
    float rotation = 0.f;
    float angularVelocity = 0.f;
};

class ParticleSystem : public Cloneable<ParticleSystem, RenderComponent> {
public:
    enum class SimulationSpace { Local, World };
    enum class Shape { Point, Circle, Cone };
    struct Burst {
        float time = 0.f;
        int count = 10;
    };
    // A range picked at random per particle (min == max for a constant).
    struct Range {
        float min = 1.f;
        float max = 1.f;
    };

    // Main settings.
    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;  // starts (afresh) whenever the object is switched on
    Range startLifetime{1.f, 1.f};
    Range startSpeed{5.f, 5.f};
    Range startSize{0.2f, 0.2f};
    Range startRotation{0.f, 0.f};
    Range angularVelocity{0.f, 0.f};
    Color startColor = Color::White();
    Color startColorMax = Color::White();  // start colours are picked between the two
    float gravityModifier = 0.f;           // world units per second² downwards (−y)
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission.
    float rateOverTime = 10.f;
    std::vector<Burst> bursts;
    // Shape of the emitter: direction is +y, spread by the cone angle (degrees) or all around.
    Shape shape = Shape::Cone;
    float shapeRadius = 0.f;
    float coneAngle = 25.f;
    // Over the particle's life.
    bool useColorOverLifetime = false;
    Gradient colorOverLifetime;
    float sizeOverLifetimeEnd = 1.f;  // size multiplier reached at the end of life (linear from 1)
    // Drawn as round dots, or with this texture when set.
    TexturePtr texture;
    // False: the cameras leave the particles out, for a canvas graphic that draws them itself.
    bool drawnByCamera = true;

    void Play();
    // Stops emitting; live particles finish their lives unless clear.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Emits count particles at once.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsEmitOverTime() const { return _playing && !_stoppedEmitting; }
    // Playing or still holding live particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds since Play within the current loop.
    float SystemTime() const { return _time; }

    // Copies up to size live particles into buffer; returns how many.
    int GetParticles(Particle* buffer, int size) const;
    // Replaces the first count live particles (count larger than the live number is cut).
    void SetParticles(const Particle* buffer, int count);

    // Advances by seconds (Update does this with the frame's delta time).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(const DrawContext& context) override;
    std::optional<Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Spawn();
    void EmitOverTime(float seconds);
    Vector3 ToWorld(Vector3 p) const;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _paused = false;
    bool _stoppedEmitting = false;
    float _time = 0.f;
    float _emitCarry = 0.f;
    size_t _nextBurst = 0;
};

}  // namespace Engine
