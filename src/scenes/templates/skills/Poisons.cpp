/*
 * Builds the poison objects: the mist that rolls over the field, the bubbles of a poisoned unit,
 * two blasts and a floating mark. The mist, the debuff and the smaller blast carry a skill
 * component beside their particles, while the other two are shows alone. Looping sprays have no
 * end of their own; the brief objects carry a timer slightly longer than their longest particle.
 */
#include "gameplay/effects/DisableParticleOnFinish.h"
#include "gameplay/skills/PoisonDebuff.h"
#include "gameplay/skills/PoisonExposion.h"
#include "gameplay/skills/weapons/PoisonDart.h"
#include "scenes/templates/skills/SkillObjects.h"
#include "scenes/templates/skills/Stagecraft.h"

namespace Brindlecove::Scenes::SkillObjects {

using namespace Gameplay;
using namespace Stagecraft;

void BuildMist(SceneObject& object) {
    auto& mist = object.Add<PoisonDart>();

    // The Snake's breath rolls over the field first, and the banks rise behind it.
    Spray(object, {0.8f, 1.4f},
          {.sprite = "fx/mist",
           .duration = 0.5f,
           .burst = 3,
           .rate = 26,
           .lifetime = {0.8f, 1.1f},
           .speed = {8, 18},
           .direction = {-6, 24},
           .drag = 1.4f,
           .size = {1.4f, 2},
           .endScale = 3,
           .color = WithAlpha(kWhite, 0.55f),
           .fadeIn = 0.1f});
    Spray(object, {0.8f, 1.4f},
          {.sprite = "fx/venom-mark",
           .duration = 0.5f,
           .rate = 14,
           .lifetime = 1,
           .speed = {8, 16},
           .direction = {5, 35},
           .drag = 1.6f,
           .size = {0.7f, 1.1f},
           .angle = {-20, 20},
           .fadeOut = 0.3f});
    // The bank spans 22 units and loops, with 7 clouds a second that live 2 to 3 s, so some 14 to
    // 21 hang there once the first burst has thinned out.
    mist.particleSystem = Spray(object, {0, 1.6f},
                                {.sprite = "fx/mist",
                                 .looping = true,
                                 .burst = 10,
                                 .rate = 7,
                                 .box = {22, 2.6f},
                                 .lifetime = {2, 3},
                                 .speed = {0.3f, 0.9f},
                                 .direction = {-10, 40},
                                 .size = {3.5f, 5.5f},
                                 .endScale = 1.3f,
                                 .color = WithAlpha(kWhite, 0.6f),
                                 .fadeIn = 0.3f,
                                 .leaveBehind = true},
                                kOnGround);
    // Needs the bank assigned above, whose child it is. It does not loop, but emits for the mist's
    // own duration, so a new value in PoisonDart carries over.
    Spray(mist.particleSystem->Object(), {},
          {.sprite = "fx/bubble",
           .duration = mist.duration,
           .rate = 14,
           .box = {18, 2},
           .lifetime = {1, 1.8f},
           .speed = {0.8f, 2},
           .direction = {75, 105},
           .size = {0.25f, 0.6f},
           .color = kVenom,
           .fadeIn = 0.2f,
           .leaveBehind = true});
}

void BuildPoison(SceneObject& object) {
    object.Add<PoisonDebuff>();
    // Loops while the object is on, at about six bubbles once the first burst is gone: 9 a second,
    // living 0.7 s.
    Spray(object, {},
          {.sprite = "fx/bubble",
           .looping = true,
           .burst = 3,
           .rate = 9,
           .radius = 0.6f,
           .lifetime = 0.7f,
           .speed = {1, 2},
           .direction = {75, 105},
           .size = {0.25f, 0.55f},
           .color = kShade,
           .otherColor = Rgb(0xd06ff7)});
}

void BuildPoisonBlast(SceneObject& object) {
    auto& blast = object.Add<PoisonExposion>();
    object.Add<DisableParticleOnFinish>(0.7f);
    // The object itself serves as the centre, where the fire field has a separate point.
    blast.centerRadius = object;
    // A splash looks right at any angle, so a random one keeps two blasts from looking alike.
    Flash(object, "fx/poison-splash", {}, 1.6f, 3.4f, 0.35f).settings.angle = {0, 360};
    // Gravity below zero lets the bubbles rise.
    blast.particleSystem = Spray(object, {},
                                 {.sprite = "fx/bubble",
                                  .burst = 10,
                                  .lifetime = {0.4f, 0.65f},
                                  .speed = {1, 3},
                                  .radial = true,
                                  .gravity = -3,
                                  .size = {0.25f, 0.6f},
                                  .color = kVenom});
}

void BuildVenomBurst(SceneObject& object) {
    object.Add<DisableParticleOnFinish>(0.8f);
    Flash(object, "fx/ring", {}, 2, 14, 0.5f, kVenom);
    Spray(object, {},
          {.sprite = "fx/mist",
           .burst = 8,
           .radius = 0.5f,
           .lifetime = 0.7f,
           .speed = {4, 8},
           .radial = true,
           .drag = 2,
           .size = 2,
           .endScale = 2});
    Flash(object, "fx/venom-mark", {0, 1}, 1.8f, 3.6f, 0.7f);
}

void BuildVenomMark(SceneObject& object) {
    object.Add<DisableParticleOnFinish>(0.9f);
    // The mark rises 1.2 * 0.85, about 1 unit, from 1.3 to 2.3, and is gone just before the timer
    // ends.
    Spray(object, {0, 1.3f},
          {.sprite = "fx/venom-mark",
           .burst = 1,
           .lifetime = 0.85f,
           .speed = 1.2f,
           .direction = 90,
           .size = 0.9f,
           .fadeIn = 0.15f,
           .fadeOut = 0.3f});
}

}  // namespace Brindlecove::Scenes::SkillObjects
