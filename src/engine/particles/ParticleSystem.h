#pragma once

#include <vector>

#include "engine/physics/Layers.h"
#include "engine/render/Drawable.h"

namespace Brindlecove::Engine {

/// A spray of small pictures: sparks, smoke, feathers, confetti. Lengths are in its object's units, so it works on the
/// field and on a canvas alike.
class ParticleSystem : public Drawable {
public:
    /// A value that is drawn anew for each particle.
    struct Spread {
        Spread(float only = 0) : min(only), max(only) {}
        Spread(float min, float max) : min(min), max(max) {}
        float Draw() const;
        float min, max;
    };

    struct Settings {
        Sprite sprite;
        /// Seconds of emission, again and again if looping.
        float duration = 1;
        bool looping = false, playOnEnable = true;
        /// How many come at the start, and how many each second.
        int burst = 0;
        float rate = 0;

        /// They are born in a box of this size, plus a circle; on the circle's rim if `fromRim`.
        Vec2 box{};
        float radius = 0;
        bool fromRim = false;
        /// Below 1, the circle lies on the ground, and is only that part as high as it is wide.
        float flatten = 1;

        Spread lifetime = 1, speed = 0;
        /// In degrees. Those born in a circle leave from its middle instead if `radial`; a negative speed draws them
        /// in.
        Spread direction{0, 360};
        bool radial = false;
        /// Downwards, and the part of their speed that they lose in a second.
        float gravity = 0, drag = 0;

        /// The longer side of the picture at birth, and what that is multiplied by at death.
        Spread size = 1;
        float endScale = 1;
        Spread angle = 0, spin = 0;
        /// Turns the picture's right side along the flight.
        bool faceFlight = false;

        /// Each gets a colour between these two.
        Color color = kWhite, otherColor = color;
        /// The parts of its life in which it fades in and out.
        float fadeIn = 0, fadeOut = 0.5f;
        bool additive = false;

        /// Those that have been born stay behind when the object moves.
        bool leaveBehind = false;
        bool realTime = false;
        float simulationSpeed = 1;
    };

    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
        /// The objects that it has passed through.
        std::vector<Lifetime::Token> struck;
    };

    /// What the particles can hit on the field. Only those that are left behind hit anything.
    struct Collision {
        LayerMask mask = 0;
        /// Of a particle, in world units.
        float radius = 0.2f;
        /// The part of its life that a hit costs a particle: 1 ends it, and with 0 it passes through.
        float lifetimeLoss = 1;
        /// Gives off its burst where a particle hits.
        Ref<ParticleSystem> subEmitter;
        bool subEmitterEnabled = true;
    };

    explicit ParticleSystem(Settings initial) : settings(initial) { settings.sprite = initial.sprite.Checked(); }

    Settings settings;
    Collision collision;
    /// Once for each particle and each object that it hits.
    Event<SceneObject&> OnCollision;

    /// These three act on the systems below it as well.
    void Play();
    /// Stops emitting, and lets those in flight live out their time.
    void Stop();
    void StopAndClear();

    /// Whether it is emitting, or any of its own particles is alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    /// Adds particles now, about a point of the object's own space.
    void Emit(int count, Vec2 around = {});

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void Draw(const DrawContext& context) override;

private:
    struct Hit {
        Ref<SceneObject> object;
        Vec2 point;
    };

    void Begin();
    void Sweep(Particle& particle, Vec2 way, std::vector<Hit>& hits) const;
    void Report(const Hit& hit);

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0, owed = 0;
};

}  // namespace Brindlecove::Engine
