/*
 * Puts together the pooled objects of five weapon skills, each from a gameplay component and the
 * pictures and particle bursts of Stagecraft. A builder lays out the parts once; what has to start
 * afresh on every use is put into WhenShown or, for the maul, into its OnSlam event. Those
 * callbacks keep references to child objects, which therefore have to stay in place for as long as
 * the object is in use. Within a layer, the order in which the parts are made decides which is
 * drawn on top.
 */
#include "engine/animation/Rig.h"
#include "gameplay/attacks/Bullet.h"
#include "gameplay/effects/DisableParticleOnFinish.h"
#include "gameplay/skills/MonkeyClone.h"
#include "gameplay/skills/MonkeyGourd.h"
#include "gameplay/skills/weapons/Axe.h"
#include "gameplay/skills/weapons/Dagger.h"
#include "gameplay/skills/weapons/IronMaul.h"
#include "scenes/templates/skills/SkillObjects.h"
#include "scenes/templates/skills/Stagecraft.h"

namespace Brindlecove::Scenes::SkillObjects {

using namespace Gameplay;
using namespace Stagecraft;

namespace {

/// Rocks and dust, thrown up from a stretch of ground.
void Rubble(SceneObject& parent, Vec2 at, float width) {
    Spray(parent, at,
          {.sprite = "fx/smoke",
           .burst = 12,
           .box = {width, 0.3f},
           .lifetime = {0.4f, 0.8f},
           .speed = {1, 3},
           .direction = {20, 160},
           .drag = 2,
           .size = {0.7f, 1.3f},
           .endScale = 1.6f,
           .angle = {0, 360},
           .color = kDust,
           .fadeOut = 0.8f});
    // Gravity brings the rocks down again before they fade: one thrown straight up at 10 is back
    // at its starting height after 2 * 10 / 28, about 0.7 s.
    Spray(parent, at,
          {.sprite = "fx/rock",
           .burst = 14,
           .box = {width, 0.2f},
           .lifetime = {0.6f, 0.85f},
           .speed = {7, 13},
           .direction = {55, 125},
           .gravity = 28,
           .size = {0.3f, 0.75f},
           .spin = {-400, 400},
           .fadeOut = 0.2f});
}

}  // namespace

void BuildGourd(SceneObject& object) {
    // The trigger sits on the root, so the arc that the flight child makes does not lift it.
    object.Add<CircleCollider>(0.4f).AsTrigger();
    object.Add<Bullet>().sfxSmokeExplosion = Data::Sfx("smoke");

    // The throw starts and ends at the feet, so the picture makes the high arc on its own.
    SceneObject& flight = Point(object, {});
    Spray(flight, {},
          {.sprite = "fx/spark",
           .looping = true,
           .rate = 50,
           .radius = 0.5f,
           .lifetime = 0.5f,
           .size = {0.4f, 0.8f},
           .endScale = 0.2f,
           .color = kGold,
           .otherColor = kWhite,
           .leaveBehind = true});
    Picture(flight, "fx/glow", {}, Vec2{2}).color = kGold;
    SpriteRenderer& gourd = Picture(flight, {}, {}, Vec2{0.9f});
    object.Add<MonkeyGourd>().spriteRenderer = gourd;
    // Only the gourd turns, not its glow or sparks. At 480 degrees a second a full turn takes 0.75
    // s, just as long as the rise of 0.35 s and the fall of 0.4 s below.
    Spin(gourd.Object(), -480);
    WhenShown(flight, [&flight] {
        // The last throw left the picture at 0.5, so each one has to begin by putting it back.
        flight.SetLocalPosition({0, 1.6f});
        Tween::Sequence(flight)
            .Then(Tween::MoveLocalY(flight, 5.5f, 0.35f))
            .Then(Tween::MoveLocalY(flight, 0.5f, 0.4f).With(Ease::InQuad));
    });
}

void BuildClone(SceneObject& object) {
    auto& clone = object.Add<MonkeyClone>();
    clone.collider = object.Add<BoxCollider>(Vec2{1, 2}, Vec2{0.5f, 0.5f}).AsTrigger();
    clone.slashSFX = Data::Sfx("attack-monkey");

    // Clones appear a little above the ground, and ride a golden cloud.
    Spray(object, {-0.3f, -0.2f},
          {.sprite = "fx/smoke",
           .looping = true,
           .rate = 22,
           .box = {0.4f, 0.2f},
           .lifetime = 0.45f,
           .size = {0.5f, 0.8f},
           .endScale = 0.3f,
           .angle = {0, 360},
           .color = Rgb(0xffe9a0),
           .otherColor = kWhite,
           .leaveBehind = true},
          Sorting::Front);
    // Glow, figure and cloud each have a layer of their own, so it is the layers and not the order
    // of making that set their depth.
    Picture(object, "fx/glow", {0, 1}, Vec2{2}, Sorting::Front).color = WithAlpha(kGold, 0.7f);
    SortingGroup& figure = AddRig(object, "monkey-clone").Group();
    figure.sortingLayer = Sorting::Shots;
    Picture(object, "fx/smoke", {0, -0.15f}, {1.2f, 0.55f}).color = Rgb(0xffdf7a);
}

void BuildMaul(SceneObject& object) {
    auto& maul = object.Add<IronMaul>();
    // Centred half its size ahead and up, the box reaches from 0 to 7 in front of the object and
    // from 0 to 3 above it.
    maul.objCollider = object.Add<BoxCollider>(Vec2{7, 3}, Vec2{3.5f, 1.5f}).AsTrigger();

    constexpr Vec2 kImpact{3.7f, 0};
    SpriteRenderer& crack = Picture(object, "fx/crack", kImpact, {2, 1.6f}, kOnGround);
    Shockwave(object, kImpact, 11, kWhite);
    Flash(object, "fx/rays", kImpact + Vec2{0, 0.6f}, 5, 10, 0.45f, kGold, Sorting::Front);
    Flash(object, "fx/impact", kImpact + Vec2{0, 0.5f}, 3.5f, 6, 0.35f, kWhite, Sorting::Shots);
    SceneObject& grip = Point(object, {0.8f, 1.45f});
    // The maul turns about the grip. At -90 degrees its offset of 2.1 points forwards, so the
    // picture comes to rest around {2.9, 1.45}, just short of the impact.
    SpriteRenderer& iron = Picture(grip, "fx/maul", {0, 2.1f}, Vec2{1.45f});
    // As the first child of the grip it would get the lowest order, and the rubble and stars in
    // its layer would cover it.
    iron.sortingOrder = 20;
    Rubble(object, kImpact, 5);
    Spray(object, kImpact + Vec2{0, 2},
          {.sprite = "fx/stun-star",
           .burst = 7,
           .lifetime = 0.7f,
           .speed = {6, 10},
           .direction = {10, 170},
           .drag = 3,
           .size = {0.5f, 0.9f},
           .spin = {-300, 300}});

    // The maul's life is counted in real time, and so is all that must fit into it.
    maul.OnSlam.Subscribe(object, [&](float duration) {
        // The previous slam left the grip at -90, so the swing is wound back first. The capture by
        // reference outlives this builder only because grip, iron and crack are themselves
        // references to lasting parts; a plain local value would have to be copied.
        grip.SetAngle(-10);
        Tween::Rotate(grip, -90, 0.22f).With(Ease::OutBounce).InRealTime();
        // Once it has struck it lies behind the fighters, and hides none of them.
        iron.sortingLayer = kInFront;
        Tween::DelayedCall(object, 0.6f, [&iron] { iron.sortingLayer = kOnGround; });
        for (SpriteRenderer* part : {&iron, &crack}) {
            part->SetAlpha(1);
            // The fade ends exactly with the maul's life: with a duration of 1 s it starts at 0.8
            // s. Alpha is set to 1 beforehand because the last slam faded it out.
            Tween::Fade(*part, 0, 0.2f).After(duration - 0.2f).InRealTime();
        }
    });
}

void BuildAxe(SceneObject& object) {
    constexpr Vec2 kHub{0.5f, 1.6f};
    constexpr float kReach = 4.5f;
    object.Add<Axe>().objCollider = object.Add<CircleCollider>(kReach, kHub).AsTrigger();

    Flash(object, "fx/crack", {kHub.x, 0}, 8, 9, 1, kWhite, kOnGround).Object().SetScale({1, 0.6f});
    Shockwave(object, {kHub.x, 0}, 13, kGold);
    // The wheel turns inside a tilt that is squashed to 0.72 of its height, so the axe runs along
    // a flat ellipse. On a single object the squash would not stay level while the axe turned.
    SceneObject& tilt = Point(object, kHub);
    SceneObject& wheel = Point(tilt, {});
    Picture(wheel, "fx/axe-trail", {}, Vec2{3.3f}, Sorting::Shots).SetAlpha(0.8f);
    Picture(wheel, "fx/axe", {0, 3.1f}, Vec2{1.9f});
    Rubble(object, {kHub.x, 0}, 2 * kReach);

    // It goes back to the pool in real time, or a sped-up battle would cut its swing short.
    WhenShown(object, [&] {
        wheel.SetAngle(0);
        tilt.SetScale(0.3f);
        // Three turns last as long as the sequence below: 0.15 s to open, the rest of the swing,
        // and 0.2 s to shrink. A change to one of these times has to be matched in the other
        // tween.
        Tween::Rotate(wheel, -3 * 360, Axe::kSwingSeconds + 0.2f).With(Ease::Linear).InRealTime();
        Tween::Sequence(object)
            .Then(Tween::Scale(tilt, {1, 0.72f}, 0.15f).With(Ease::OutBack))
            .Wait(Axe::kSwingSeconds - 0.15f)
            .Then(Tween::Scale(tilt, 0, 0.2f).With(Ease::InQuad))
            .Call([&object] { object.SetActive(false); })
            .InRealTime();
    });
}

void BuildDagger(SceneObject& object) {
    object.Add<Dagger>();
    // This has to outlast the longest effect below, the glow with its 0.6 s.
    object.Add<DisableParticleOnFinish>(0.8f);

    constexpr Vec2 kHeart{0, 1.2f};
    Shockwave(object, {}, 8, kShade);
    Flash(object, "fx/glow", kHeart, 8, 11, 0.6f, Rgb(0x3a1466), Sorting::Front);
    Flash(object, "fx/swirl", kHeart, 3, 7, 0.5f, kShade, Sorting::Shots).settings.spin = -500;
    // The two angles are 270 degrees apart, so the slashes cross at a right angle.
    for (const float angle : {-45.f, 225.f})
        Flash(object, "fx/slash", kHeart, 4, 6, 0.4f, Rgb(0xe6b8ff)).settings.angle = angle;
    Spray(object, kHeart,
          {.sprite = "fx/dagger",
           .burst = 12,
           .radius = 0.6f,
           .fromRim = true,
           .lifetime = 0.55f,
           .speed = {11, 15},
           .radial = true,
           .drag = 4,
           .size = 1.4f,
           .faceFlight = true,
           .fadeOut = 0.3f});
}

}  // namespace Brindlecove::Scenes::SkillObjects
