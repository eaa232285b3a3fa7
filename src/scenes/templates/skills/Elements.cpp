/*
 * Builds the skill objects of feathers, frost, fire and the moon's blessing, and dresses them with
 * sprays, pictures and flashes from Stagecraft. Feathers, fire burst and blessing carry a timer
 * matched to their particles; the frost takes its timing from FrostBall, and the fire field hands
 * its particle systems to FireField. Systems refer to one another, so a system must exist before
 * the line that wires it.
 */
#include "engine/render/Camera.h"
#include "gameplay/effects/DisableParticleOnFinish.h"
#include "gameplay/skills/FireField.h"
#include "gameplay/skills/RoosterSkill.h"
#include "gameplay/skills/weapons/FrostBall.h"
#include "scenes/templates/skills/SkillObjects.h"
#include "scenes/templates/skills/Stagecraft.h"

namespace Brindlecove::Scenes::SkillObjects {

using namespace Gameplay;
using namespace Stagecraft;

void BuildFeatherRain(SceneObject& object) {
    auto& rain = object.Add<RoosterSkill>();
    rain.roosterSFX = Data::Sfx("feather-hit");
    // The last feather is gone by 0.9 + 0.95 = 1.85 s, which leaves its down 0.75 s to settle
    // before the time is up.
    object.Add<DisableParticleOnFinish>(2.6f);

    // The feathers slant, so they start to one side. They come down a step ahead of a target that is walking on.
    constexpr float kSlant = 8;
    constexpr Vec2 kCloud{2, -2};
    // A feather can cover 22.8 to 26.6 units in its life and drifts 3.2 to 3.7 of them to the
    // left, so the object has to be placed high above the target.
    ParticleSystem& feathers = Spray(object, kCloud,
                                     {.sprite = "fx/feather",
                                      .duration = 0.9f,
                                      .burst = 3,
                                      .rate = 20,
                                      .lifetime = 0.95f,
                                      .speed = {24, 28},
                                      .direction = -90 - kSlant,
                                      .size = {1.4f, 1.8f},
                                      .angle = -kSlant,
                                      .fadeIn = 0.1f,
                                      .fadeOut = 0.05f,
                                      .leaveBehind = true});
    Spray(feathers.Object(), {},
          {.sprite = "fx/ray",
           .duration = 0.9f,
           .rate = 45,
           .lifetime = 0.6f,
           .speed = {26, 30},
           .direction = -90 - kSlant,
           .size = {3, 5},
           .angle = 180 - kSlant,
           .color = kGold,
           .otherColor = kWhite,
           .fadeIn = 0.2f,
           .fadeOut = 0.15f},
          Sorting::Shots);

    // Silent on its own: it bursts as the sub-emitter of a feather's hit.
    ParticleSystem& down = Spray(object, {},
                                 {.sprite = "fx/feather",
                                  .playOnEnable = false,
                                  .burst = 3,
                                  .lifetime = {0.5f, 0.8f},
                                  .speed = {3, 7},
                                  .direction = {20, 160},
                                  .gravity = 8,
                                  .drag = 3,
                                  .size = {0.45f, 0.7f},
                                  .angle = {0, 360},
                                  .spin = {-300, 300},
                                  .leaveBehind = true});
    // Set once the down exists, since it refers to it. The ground is in the mask, so a feather
    // that misses still ends in a puff.
    feathers.collision = {
        .mask = kEnemyLayers | MaskOf(Layer::Camp, Layer::Ground), .radius = 0.3f, .subEmitter = down};
    rain.roosterParticleSystem = feathers;
}

void BuildFrost(SceneObject& object) {
    constexpr Vec2 kEye{1, 1.4f};
    constexpr float kReach = 5.5f;
    // Read from FrostBall itself, so a new duration there carries over; the show is timed half a
    // second shorter.
    const float stay = object.Add<FrostBall>().duration - 0.5f;
    // Covers -4.5 to 6.5 across: the reach lies a step ahead of the object, around the same eye as
    // the storm.
    object.Add<CircleCollider>(kReach, kEye).AsTrigger();

    Shockwave(object, {kEye.x, 0}, 15, kIce);
    SceneObject& storm = Point(object, kEye, {1, 0.8f});
    PopUp(storm, 0, stay);
    Spin(Picture(storm, "fx/frost-aura", {}, Vec2{kReach / 2}, kOnGround).Object(), -160);
    SpriteRenderer& gusts = Picture(storm, "fx/swirl", {}, Vec2{5.5f});
    gusts.color = WithAlpha(kIce, 0.22f);
    Spin(gusts.Object(), -300);
    // The offsets skip the middle, so the icicles stand to both sides of the eye. At 1.4 an icicle
    // has scale 0.83, tilts 5.6 degrees and rises at 0.07 s; at 4.8 it has 1.51, 19.2 degrees and
    // 0.24 s. The frost thus spreads outward, and both sides lean away from the centre.
    for (const float x : {-4.6f, -3.4f, -2.2f, 1.4f, 2.5f, 3.6f, 4.8f}) {
        SceneObject& icicle =
            Picture(object, "fx/icicle", {kEye.x + x, -0.6f}, Vec2{0.55f + std::abs(x) / 5}, Sorting::Front).Object();
        icicle.SetAngle(-4 * x);
        PopUp(icicle, std::abs(x) / 20, stay - 0.25f);
    }
    Spray(object, kEye,
          {.sprite = "fx/snowflake",
           .duration = stay - 0.4f,
           .burst = 14,
           .rate = 24,
           .radius = 2,
           .lifetime = {0.6f, 0.9f},
           .speed = {3, 6},
           .radial = true,
           .size = {0.35f, 0.9f},
           .spin = {-200, 200},
           .fadeIn = 0.15f});
}

void BuildFireBurst(SceneObject& object) {
    object.Add<DisableParticleOnFinish>(0.6f);
    Shockwave(object, {}, 5, kEmber);
    Flash(object, "fx/impact", {0, 0.7f}, 1.6f, 3.2f, 0.22f, kGold);
    Spray(object, {0, 0.3f},
          {.sprite = "fx/flame",
           .burst = 7,
           .lifetime = {0.3f, 0.5f},
           .speed = {5, 9},
           .direction = {30, 150},
           .gravity = 14,
           .size = {0.6f, 1.1f},
           .endScale = 0.3f});
}

void BuildFireField(SceneObject& object) {
    auto& field = object.Add<FireField>();
    field.centerRadius = Point(object, {0, 0.5f});

    // The embers are the root of the fire, with scorch and flames as children. None of the three
    // plays on enable, so the field stays dark until it is started.
    ParticleSystem& embers = Spray(object, {},
                                   {.sprite = "fx/spark",
                                    .looping = true,
                                    .playOnEnable = false,
                                    .rate = 16,
                                    .box = {3, 0.4f},
                                    .lifetime = 0.5f,
                                    .speed = {3, 6},
                                    .direction = {75, 105},
                                    .size = {0.2f, 0.45f},
                                    .color = kGold,
                                    .otherColor = kEmber});
    // Five marks a second that live 0.5 s overlap by two or three, so the scorched ground looks
    // steady although a single mark fades in.
    Spray(embers.Object(), {},
          {.sprite = "fx/scorch",
           .looping = true,
           .playOnEnable = false,
           .burst = 1,
           .rate = 5,
           .lifetime = 0.5f,
           .size = 4.8f,
           .fadeIn = 0.2f},
          kOnGround);
    ParticleSystem& flames = Spray(embers.Object(), {0, -0.2f},
                                   {.sprite = "fx/flame",
                                    .looping = true,
                                    .playOnEnable = false,
                                    .burst = 6,
                                    .rate = 26,
                                    .flatten = 0.15f,
                                    .lifetime = {0.35f, 0.5f},
                                    .speed = {0.3f, 1},
                                    .direction = 90,
                                    .size = {1, 1.9f},
                                    .endScale = 0.45f,
                                    .angle = {-8, 8},
                                    .fadeIn = 0.15f,
                                    .fadeOut = 0.3f},
                                   Sorting::Front);
    field.particleSystem = embers;
    field.fireFieldParticleSystem = flames;
}

void BuildBlessing(SceneObject& object) {
    constexpr float kStay = 2.2f;
    constexpr Vec2 kMoon{0, 7.5f};
    // Long enough for both sprays: petals end by 1.6 + 1.5 = 3.1 s, and plus signs by 2.2 + 1 =
    // 3.2 s.
    object.Add<DisableParticleOnFinish>(kStay + 1);

    // The party marches on, and the moon keeps over it.
    SceneObject& light = Point(object, {});
    WhenShown(light, [&light] {
        // The last run left the light where the camera had taken it, so it returns to the object
        // before the lead is measured.
        light.SetLocalPosition({});
        // The tween's value is ignored; it serves as a repeated call for 3.2 s. The lead is fixed
        // at the start: with the light at 12 and the view at 10 it is 2, so a view at 13 puts the
        // light at 15.
        Tween::Value(light, 0, 1, kStay + 1,
                     [&light, lead = light.Position().x - Camera::Main()->View().Center().x](float) {
                         light.SetPosition({Camera::Main()->View().Center().x + lead, light.Position().y});
                     });
    });

    PopUp(Picture(light, "fx/blessing-ring", {}, {2.8f, 1.7f}, kOnGround).Object(), 0, kStay);
    SpriteRenderer& beam = Picture(light, "fx/level-up", {}, {2.4f, 1.7f}, kOnGround);
    beam.SetAlpha(0.6f);
    PopUp(beam.Object(), 0.05f, kStay);
    // One point for moon and rays, so that they pop up together.
    SceneObject& sky = Point(light, kMoon);
    PopUp(sky, 0, kStay);
    Spin(Picture(sky, "fx/rays", {}, Vec2{1.7f}).Object(), 30);
    Picture(sky, "fx/moon", {}, Vec2{2.4f});
    Spray(light, kMoon,
          {.sprite = "fx/petal",
           .duration = kStay - 0.6f,
           .burst = 10,
           .rate = 16,
           .box = {7, 2},
           .lifetime = {1.1f, 1.5f},
           .speed = {3, 5},
           .direction = {245, 295},
           .size = {0.4f, 0.7f},
           .angle = {0, 360},
           .spin = {-200, 200},
           .fadeIn = 0.15f});
    Spray(light, {0, 0.6f},
          {.sprite = "fx/plus",
           .duration = kStay,
           .burst = 8,
           .rate = 14,
           .box = {8, 1},
           .lifetime = {0.7f, 1},
           .speed = {2, 4},
           .direction = 90,
           .size = {0.35f, 0.7f},
           .color = Rgb(0x4fe06a),
           .otherColor = Rgb(0xc8ffb0),
           .fadeIn = 0.15f});
}

}  // namespace Brindlecove::Scenes::SkillObjects
