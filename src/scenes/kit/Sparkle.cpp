/*
 * Builds looping particle emitters for the kit's screens. Twinkle hangs its emitter on a child of
 * the object it decorates, while Shower makes a group near the top of a screen, and Confetti is
 * Shower with fixed colours and rate. Nothing here stops an emitter, but Shower and Confetti hand
 * theirs back so that the caller can.
 */
#include "scenes/kit/Sparkle.h"

namespace Brindlecove::Kit {

// Stars live 0.8 to 1.6 seconds, so the number in view is about rate times that: a rate of 8 keeps
// roughly 6 to 13 alight.
void Twinkle(SceneObject& parent, Vec2 area, float rate) {
    parent.AddChild("Twinkle").Add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx/spark",
                                                                            .looping = true,
                                                                            .rate = rate,
                                                                            .box = area,
                                                                            .lifetime = {0.8f, 1.6f},
                                                                            .speed = {10, 50},
                                                                            .direction = 90,
                                                                            .size = {40, 90},
                                                                            .otherColor = Palette::kGold,
                                                                            .fadeIn = 0.4f});
}

// The burst equals one second's worth of particles, so that the shower does not start from an
// empty screen. The cast drops fractions, and a rate below 1 gives no burst.
ParticleSystem& Shower(SceneObject& screen, Sprite sprite, Color color, Color otherColor, float rate) {
    return Group(screen, "Shower", Place::Top({0, 500}, {}))
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprite = sprite,
                                                      .looping = true,
                                                      .burst = static_cast<int>(rate),
                                                      .rate = rate,
                                                      .box = {2600, 1200},
                                                      .lifetime = {3, 5},
                                                      .speed = {250, 600},
                                                      .direction = {245, 295},
                                                      .size = {45, 85},
                                                      .angle = {0, 360},
                                                      .spin = {-240, 240},
                                                      .color = color,
                                                      .otherColor = otherColor,
                                                      .fadeIn = 0.08f});
}

// At 36 a second and 3 to 5 seconds each, some 108 to 180 pieces are in the air once it has
// settled.
ParticleSystem& Confetti(SceneObject& screen) {
    return Shower(screen, "fx/confetti", Palette::kGold, Rgb(0xff5fa2), 36);
}

}  // namespace Brindlecove::Kit
