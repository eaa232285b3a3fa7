/*
 * Runs the pounce from aim to kill count. The animation calls SetCloneToTarget, which stores the
 * target's position, and UseSkill later spawns the dagger at that stored point. The dagger reports
 * back through HealAfterSkill and IncreaseDamage, and the kills feed the power of the next pounce.
 */
#include "gameplay/skills/ShadowPounce.h"

#include "gameplay/hud/ButtonSkillBuddies.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/weapons/Dagger.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kMostKillBonus = 100, kHealedShare = 0.2f;

}  // namespace

void ShadowPounce::SetCloneToTarget() {
    const SceneObject* target = player->GetTarget();
    // The target may have gone since TakeAim, and then the clone stays put and no leap is
    // announced.
    if (!target) return;
    currentTarget = target->Position();
    cloneTransform->SetPosition(currentTarget);
    OnLeap();
}

void ShadowPounce::SpawnSmokeInClone() {
    GameManager::Instance().SpawnObject("SmokeExplosion", childCloneTransform->Position());
}

bool ShadowPounce::TakeAim() { return player->GetTarget() != nullptr; }

void ShadowPounce::UseSkill() {
    if (auto* dagger = GameManager::Instance().Spawn<Dagger>("Dagger", currentTarget))
        dagger->StartSlam(*this, PowerFromDamage() * (1 + DamageIncrease() / 100), GetDuration(),
                          traits.isStunAfterSkill, traits.isHealAfterSkill);
}

void ShadowPounce::Evolve(int indexAbility, float value) {
    // Ability 0 replaces the rate for each kill, while ability 3 adds to the extra duration each
    // time.
    switch (indexAbility) {
        case 0: SetDamageKillIncrease(value); break;
        case 1: SetIsStunAfterSkill(true); break;
        case 2: SetIsHealAfterSkill(true); break;
        case 3: AddDuration(value); break;
        default: break;
    }
}

void ShadowPounce::SetDamageKillIncrease(float percent) {
    traits.damageKillIncrease = percent;
    // The bonus is worked out from the kill count, so a new rate also counts for earlier kills:
    // after 10 kills, going from 1 to 2 turns +10% into +20%.
    ApplyEffectValue();
}

void ShadowPounce::IncreaseDamage() {
    // Poison outlives the Rat, and its kills must not count for the next one to be hired.
    if (!IsLive()) return;
    ++killCount;
    ApplyEffectValue();
}

// At 3 percent a kill, 40 kills would give 120, which is cut to 100, so kills can at most double
// the damage.
float ShadowPounce::DamageIncrease() const { return std::min(DamageKillIncrease() * killCount, kMostKillBonus); }

void ShadowPounce::ApplyEffectValue() {
    if (auto* button = OwnButton()) button->SetTextValue(fmt::format("+{:.0f}%", DamageIncrease()));
}

void ShadowPounce::HealAfterSkill() { player->GetHitableObject().AdjustHealth(kHealedShare * GetMaxHP()); }

float ShadowPounce::GetDuration() const {
    return player->GetBonusStat(BonusStatType::PoisonDuration) + traits.extraDuration;
}

void ShadowPounce::OnDisabled() {
    traits = {};
    killCount = 0;
    currentTarget = {};
}

}  // namespace Brindlecove::Gameplay
