/*
 * Simulates and draws particles. Play, Stop and StopAndClear pass the order on to the systems
 * found below the object, and each then runs by itself. OnLateFrame ages and moves the particles,
 * removes the dead, reports what they struck and last emits new ones, which therefore start to
 * move a frame later. With leaveBehind, positions are in world units, otherwise in the object's
 * own space; Emit, Sweep and Draw all depend on that choice.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"

namespace Brindlecove::Engine {

float ParticleSystem::Spread::Draw() const { return min == max ? min : Random::Range(min, max); }

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllBelow<ParticleSystem>(Among::Active)) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllBelow<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::StopAndClear() {
    for (const auto& system : Object().GetAllBelow<ParticleSystem>()) system->OnDisabled();
}

void ParticleSystem::Begin() {
    emitting = true;
    // An elapsed time of 0 is what makes the burst due in OnLateFrame. Particles still alive are
    // kept.
    elapsed = owed = 0;
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Emit(int count, Vec2 around) {
    // Particles to be left behind are placed in the world once, at birth; for the others Draw
    // applies the object's transform anew, so they follow it.
    const Affine space = settings.leaveBehind ? Object().ToWorld() : Affine{};
    while (count-- > 0) {
        const Vec2 outwards = Direction(Random::Range(0, 360));
        // The root spreads them evenly over the area: a quarter of the draws fall within half the
        // radius, which is a quarter of the circle.
        const Vec2 inCircle = outwards * settings.radius * (settings.fromRim ? 1 : std::sqrt(Random::Value()));
        const Vec2 inBox = settings.box * (Vec2{Random::Value(), Random::Value()} - 0.5f);
        const Vec2 heading = settings.radial ? outwards : Direction(settings.direction.Draw());
        particles.push_back({.position = space * (around + inCircle * Vec2{1, settings.flatten} + inBox),
                             .velocity = space.Vector(heading * settings.speed.Draw()),
                             .age = 0,
                             .lifetime = settings.lifetime.Draw(),
                             .size = settings.size.Draw() * glm::length(space.x),
                             .angle = settings.angle.Draw(),
                             .spin = settings.spin.Draw(),
                             .color = glm::mix(settings.color, settings.otherColor, Random::Value()),
                             .struck = {}});
    }
}

void ParticleSystem::OnLateFrame() {
    const float seconds = (settings.realTime ? Time().realDelta : Time().delta) * settings.simulationSpeed;
    if (seconds <= 0 || !IsPlaying()) return;

    // Drag decays exponentially, so its effect does not hang on the frame rate: a drag of 2 over
    // half a second leaves 37% of the speed, in one step or in ten.
    const float slowing = std::exp(-settings.drag * seconds);
    std::vector<Hit> hits;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2{0, settings.gravity * seconds}) * slowing;
        // The sweep starts from the old position, so it must come before the move.
        if (collision.mask && settings.leaveBehind) Sweep(particle, particle.velocity * seconds, hits);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Only now, because a listener may switch this system off.
    for (const Hit& hit : hits) Report(hit);

    if (!emitting) return;
    // The fraction left over is carried on: at a rate of 10 and frames of 0.06 s, the first owes
    // 0.6 and emits none, the second owes 1.2, emits one and keeps 0.2.
    owed += settings.rate * seconds + (elapsed == 0 ? settings.burst : 0);
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    if ((elapsed += seconds) < settings.duration) return;
    // Back at 0, a looping system gets its burst again in the next frame.
    elapsed = 0;
    emitting = settings.looping;
}

void ParticleSystem::Sweep(Particle& particle, Vec2 way, std::vector<Hit>& hits) const {
    // In steps no longer than the particle, so that a fast one skips nothing.
    const float steps = std::ceil(glm::length(way) / (2 * collision.radius));
    // A way of 1 with a radius of 0.25 is tested at 0.5 and at 1. A particle that stands still
    // takes no steps and strikes nothing.
    for (float step = 1; step <= steps; ++step) {
        const Vec2 point = particle.position + way * (step / steps);
        for (Collider* collider : Physics::Get().OverlapCircle(point, collision.radius, collision.mask)) {
            // A hit costs life at once: with a lifetimeLoss of 0.5, the second object struck uses
            // up the rest and a third is not hit.
            if (particle.age >= particle.lifetime) return;
            SceneObject& object = collider->Object();
            // The list stays with the particle, so an object with several colliders, or one that
            // takes several frames to cross, does not count again.
            if (std::ranges::count(particle.struck, object.WhileActive())) continue;
            particle.struck.push_back(object.WhileActive());
            particle.age += particle.lifetime * collision.lifetimeLoss;
            hits.push_back({object, point});
        }
    }
}

void ParticleSystem::Report(const Hit& hit) {
    // Emit takes its point in the splash's own space, hence the inverse.
    if (ParticleSystem* splash = collision.subEmitter.Get(); splash && collision.subEmitterEnabled)
        splash->Emit(splash->settings.burst, splash->Object().ToWorld().Inverse() * hit.point);
    // A listener to an earlier hit may have switched this object off.
    if (hit.object->IsActive()) OnCollision(*hit.object);
}

void ParticleSystem::Draw(const DrawContext& context) {
    const Sprite sprite = settings.sprite;
    if (!sprite) return;
    const Affine toScreen = settings.leaveBehind ? context.view : context.view * Object().ToWorld();
    // A particle's size is that of its longer side: a sprite of 64 by 32 at size 2 is drawn 2 by
    // 1.
    const float longerSide = std::max(sprite.Size().x, sprite.Size().y);
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.lifetime;
        Color shade = particle.color * color * context.tint;
        // With a fadeIn of 0.2, a tenth of the way through life gives half the alpha. A fadeIn of
        // 0 never gets as far as the division.
        if (t < settings.fadeIn) shade.a *= t / settings.fadeIn;
        if (1 - t < settings.fadeOut) shade.a *= (1 - t) / settings.fadeOut;
        if (shade.a <= 0) continue;
        const float scale = particle.size * glm::mix(1.f, settings.endScale, t) / longerSide;
        const float angle = particle.angle + (settings.faceFlight ? AngleOf(particle.velocity) : 0);
        context.list.Add(sprite->picture, toScreen * Affine::From(particle.position, angle, Vec2{scale}),
                         Paint(shade, additive || settings.additive));
    }
}

}  // namespace Brindlecove::Engine
