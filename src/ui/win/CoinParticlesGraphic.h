#pragma once
// Draws the live particles of the particle system on its own object as knitted coins, among the
// graphics of its canvas (so above the panels it is built after), and keeps the cameras from
// drawing them too. A particle's size is in the system's simulation space: a local space scaled
// with its object scales the coins with the interface.
#include <array>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace Woolvane {

class CoinParticlesGraphic : public Engine::Cloneable<CoinParticlesGraphic, Engine::Graphic> {
public:
    static constexpr int MaxDrawn = 50;

    void SetParticles(Engine::ParticleSystem* particles);

    void Draw(Engine::Renderer& renderer) const override;

private:
    Engine::Handle<Engine::ParticleSystem> _particles;
    mutable std::array<Engine::Particle, MaxDrawn> _buffer{};
};

}  // namespace Woolvane
