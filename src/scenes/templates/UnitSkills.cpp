/*
 * Gives a unit the one skill component that belongs to its character, chosen by name in AddSkill.
 * Most skills need nothing more, but two bring a show along: a child that sleeps until the skill's
 * event wakes it through ShowOn. The pouncing one also listens to the body animator, so the rig
 * must be complete before AddSkill runs.
 */
#include "scenes/templates/UnitSkills.h"

#include "gameplay/skills/EarthShutter.h"
#include "gameplay/skills/FeatheredDownpour.h"
#include "gameplay/skills/FrostBreath.h"
#include "gameplay/skills/IronSlam.h"
#include "gameplay/skills/LoyalResurgence.h"
#include "gameplay/skills/LunarBlessing.h"
#include "gameplay/skills/Mist.h"
#include "gameplay/skills/MonkeySkill.h"
#include "gameplay/skills/ShadowPounce.h"
#include "scenes/templates/skills/Stagecraft.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Gameplay;
using namespace Stagecraft;

/// A show that belongs to a unit, and plays from its start each time that the event is raised.
SceneObject& ShowOn(Event<>& event, SceneObject& unit) {
    SceneObject& show = Point(unit, {});
    show.SetActive(false);
    // Switching on an object that is already on changes nothing, so it goes off first; otherwise a
    // second event during a show would not restart it.
    event.Subscribe(show, [&show] {
        show.SetActive(false);
        show.SetActive(true);
    });
    // A unit that comes back may still have its last show switched on, so it is hidden whenever
    // the unit appears.
    WhenShown(unit, [&show] { show.SetActive(false); });
    return show;
}

// The three sprays come from one formula over lag. At lag 2 the shadow starts at (-7.8, 7.2) with
// size 3.2 and opacity 0.24; at lag 0 it starts at (-5.6, 5.8), size 4.2 and opaque, and is added
// last.
void AddShadowPounce(SceneObject& unit, Rig& rig) {
    auto& skill = unit.Add<ShadowPounce>();
    SceneObject& clone = ShowOn(skill.OnLeap, unit);
    clone.name = "Clone";
    skill.cloneTransform = clone;
    skill.childCloneTransform = Point(clone, {0, 1});

    // The shadow dives at the target, with two fainter ones on its heels.
    for (const float lag : {2.f, 1.f, 0.f})
        Spray(clone, Vec2{-5.6f, 5.8f} + lag * Vec2{-1.1f, 0.7f},
              {.sprite = "fx/rat-shadow",
               .burst = 1,
               .lifetime = 0.75f,
               .speed = 20,
               .direction = -32,
               .drag = 4.5f,
               .size = 4.2f - lag / 2,
               .angle = -22,
               .color = WithAlpha(kWhite, 1 - lag * 0.38f),
               .fadeIn = 0.1f,
               .fadeOut = 0.3f,
               .leaveBehind = true})
            .sortingOrder += 10;

    // The animation decides the moment of both steps, and other event names pass unanswered here.
    rig.BodyAnimator()->OnEvent.Subscribe(skill, [&skill](const std::string& event) {
        if (event == "SetCloneToTarget") skill.SetCloneToTarget();
        if (event == "SpawnSmokeInClone") skill.SpawnSmokeInClone();
    });
}

void AddLoyalResurgence(SceneObject& unit) {
    auto& skill = unit.Add<LoyalResurgence>();
    skill.chiColor = kChi;
    SceneObject& gift = ShowOn(skill.OnRegeneration, unit);
    Shockwave(gift, {}, 6, kChi);
    Flash(gift, "fx/rays", {0, 4.4f}, 4, 8, 1.2f, kIce).settings.spin = 60;
    Spray(gift, {0, 1.5f},
          {.sprite = "fx/chi-orb",
           .duration = 0.5f,
           .burst = 4,
           .rate = 20,
           .lifetime = {0.8f, 1.1f},
           .speed = {7, 11},
           .direction = {62, 118},
           .gravity = 14,
           .size = {0.7f, 1.2f},
           .spin = 300,
           .fadeOut = 0.3f});
    SceneObject& orb = Flash(gift, "fx/chi-orb", {0, 4.4f}, 2.4f, 3.8f, 1.2f).Object();
    Spin(orb, -240);
}

}  // namespace

void AddSkill(SceneObject& unit, std::string_view characterName, Rig& rig) {
    // A name that ParseEnum does not know counts as None and gets MonkeySkill. A new id needs its
    // own case, or the unit is left with no skill.
    switch (ParseEnum<BuddyId>(characterName).value_or(BuddyId::None)) {
        case BuddyId::Pig: unit.Add<IronSlam>().duration = 0.9f; break;
        case BuddyId::Ox: unit.Add<EarthShutter>(); break;
        case BuddyId::Rooster: unit.Add<FeatheredDownpour>(); break;
        case BuddyId::Rat: AddShadowPounce(unit, rig); break;
        case BuddyId::Dragon: unit.Add<FrostBreath>(); break;
        case BuddyId::Snake: unit.Add<Mist>(); break;
        case BuddyId::Rabbit: unit.Add<LunarBlessing>(); break;
        case BuddyId::Dog: AddLoyalResurgence(unit); break;
        case BuddyId::None: unit.Add<MonkeySkill>(); break;
    }
}

}  // namespace Brindlecove::Scenes
