/*
 * Copies the live particles into a buffer on every draw, projects each one to the screen and
 * paints it there as a small stack of ellipses. SetParticles has to come first: it stores the
 * system that Draw reads and turns off the camera's own drawing of it. Nothing is simulated here,
 * and with no system or a fully transparent colour nothing is painted.
 */
#include "ui/win/CoinParticlesGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

void CoinParticlesGraphic::SetParticles(Engine::ParticleSystem* particles) {
    _particles = particles;
    if (particles) particles->drawnByCamera = false;
    SetRaycastTarget(false);
}

void CoinParticlesGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::ParticleSystem* particles = _particles.Get();
    if (!particles) return;
    const Color tint = DrawColor();
    if (tint.a <= 0.f) return;
    const bool local = particles->simulationSpace == Engine::ParticleSystem::SimulationSpace::Local;
    const Engine::Transform& transform = particles->GetTransform();
    // Local particle sizes grow with the object's world scale, while world-space ones are already
    // in world units.
    const float unit = local ? std::fabs(transform.LossyScale().x) : 1.f;
    const Engine::Camera* camera = CanvasCamera();
    const Vector2 origin = Engine::RectLayout::WorldToScreen(transform.Position(), camera);
    const Vector2 across = Engine::RectLayout::WorldToScreen(transform.Position() + Vector3{unit, 0, 0}, camera);
    // Projecting two points one particle unit apart gives the pixels per unit: at 100 pixels per
    // unit, a size of 0.4 makes a coin 40 pixels high.
    const float pixelsPerUnit = std::fabs(across.x - origin.x);
    const Color gold = tint;
    const Color rim{gold.r * 0.72f, gold.g * 0.62f, gold.b * 0.45f, gold.a};
    const Color shine{1.f, 0.97f, 0.8f, 0.8f * gold.a};

    const int count = particles->GetParticles(_buffer.data(), MaxDrawn);
    for (int i = 0; i < count; ++i) {
        const Engine::Particle& p = _buffer[static_cast<size_t>(i)];
        // Runs from 0 at birth to 1 at the end; a zero start lifetime counts as finished instead
        // of dividing by zero.
        const float life = p.startLifetime > 0.f ? 1.f - p.remainingLifetime / p.startLifetime : 1.f;
        const float size = p.startSize * (1.f + (particles->sizeOverLifetimeEnd - 1.f) * life);
        const float r = size * pixelsPerUnit * 0.5f;
        if (r < 0.5f) continue;
        const Vector3 world = local ? transform.TransformPoint(p.position) : p.position;
        const Vector2 c = Engine::RectLayout::WorldToScreen(world, camera);
        // A coin turning as it flies: its width follows the rotation.
        const float turn = std::max(0.35f, std::fabs(std::cos(p.rotation * 0.0174533f)));
        renderer.FillEllipse(c, {r * turn, r}, rim);
        renderer.FillEllipse(c, {r * turn * 0.8f, r * 0.8f}, gold);
        renderer.StrokeEllipse(c, {r * turn * 0.55f, r * 0.55f}, std::max(1.f, r * 0.1f), rim);
        renderer.FillEllipse({c.x - r * turn * 0.3f, c.y + r * 0.32f}, {r * turn * 0.18f, r * 0.12f}, shine);
    }
}

}  // namespace Woolvane
