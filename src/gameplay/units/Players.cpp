/*
 * Builds a unit's stats and looks, picks its target and passes animation events on to its attack
 * and skill. `SetStat` lays down fresh stats and unboosted health when the unit is created,
 * enabled or given a new health level. While the run is on, `OnFrame` chooses a target and drives
 * the weapon's animation; `UseSkill` starts the skill's, and the animations call back into
 * `Attack` and `ActivateSkill`. `OnDisabled` clears evolutions, health boosts, stop zones and
 * fades, so that none of them reaches the next life.
 */
#include "gameplay/units/Players.h"

#include "core/Rounding.h"
#include "data/Config.h"
#include "engine/physics/Physics.h"
#include "gameplay/attacks/IAttack.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/ISkill.h"
#include "gameplay/units/FoeOf.h"
#include "gameplay/units/NearestSoFar.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/HeroManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Gameplay {

using namespace Managers;

namespace {

const Data::HeroSlotData& Worn(SlotType slot) { return HeroManager::Instance().Data().Slot(slot); }

}  // namespace

float Players::WornStat(SlotType slot) {
    const auto& config = Data::Config::Get();
    return StatHandler::CalculateSlotStat(config.slotStats, config.rarityConfig, slot, Worn(slot).Level,
                                          Worn(slot).Rarity);
}

BuddyId Players::StringToBuddyId(std::string_view characterName) {
    if (const auto id = ParseEnum<BuddyId>(characterName)) return *id;
    Log::Warning("Unknown BuddyId for character name: {}", characterName);
    return BuddyId::None;
}

const Data::CharacterDataSO& Players::CharacterData() const { return *BuddyManager::GetDefaultCharacterData(Name()); }

int Players::GetLevelThisBuddy() const { return BuddyManager::Instance().GetBuddyLevel(GetBuddyId()); }

float Players::GetBonusStat(BonusStatType stat) const {
    return IsHero() ? 0 : StatHandler::GetTotalBuddyStat(GetBuddyId(), GetLevelThisBuddy(), stat);
}

// Levels 1 to 5 give tier 1, 6 gives 2 and 21 gives 5; the clamp lifts level 0 to tier 1 and holds
// 26 and above at 5. Callers subtract 1 to index the pictures.
int Players::Tier() const { return std::clamp((atkLevel + 4) / 5, 1, 5); }

Sprite Players::ShotSprite() const { return Data::PictureAt(CharacterData().bulletSprite, Tier() - 1); }

void Players::SetStat() {
    if (!BuddyManager::HasInstance()) return;
    animator->Play("Idle");
    // This overwrites the whole set of stats, life steal included, so a caller that wants to keep
    // a value must save it first.
    characterStats = CharacterData().characterStats;
    hitableObject->SetHealth(GetTotalHP());
    projectileCount = GetBonusStat(BonusStatType::ProjectilePlus);
    if (!IsHero()) return SetWeaponSpriteRenderer();
    UpdatePart(*weaponSpriteRenderer, SlotType::Rod);
    UpdatePart(*hatSpriteRenderer, SlotType::Crown);
    UpdatePart(*armorSpriteRenderer, SlotType::Body);
}

void Players::UpdatePart(SpriteRenderer& part, SlotType slot) {
    part.SetSprite(Data::Config::Get().heroModel.GetSprite(slot, Worn(slot).Rarity));
}

void Players::SetWeaponSpriteRenderer() {
    const Data::CharacterDataSO& data = CharacterData();
    weaponSpriteRenderer->SetSprite(Data::PictureAt(data.weaponGameplayIcon, Tier() - 1));
    hatSpriteRenderer->SetSprite(Data::PictureAt(data.hatIcon, Tier() - 1));
    armorSpriteRenderer->SetSprite(Data::PictureAt(data.armorIcon, Tier() - 1));
}

float Players::GetTotalDamage() const {
    if (IsHero()) return WornStat(SlotType::Rod) * multDamage;
    const BuddyId id = GetBuddyId();
    // A lasting level of 4 with 3 bought in the run counts as 7. With none bought, the base value
    // stands and the run's growth is skipped.
    const int level = GetLevelThisBuddy() + atkLevel;
    const float base = StatHandler::GetTotalBuddyATK(id, level);
    const float grown = atkLevel <= 0 ? base : StatHandler::GetTotalBuddyATKGameplay(id, level, base);
    return Core::RoundHalfToEven(grown * multDamage);
}

float Players::GetTotalHP() const {
    if (IsHero()) return WornStat(SlotType::Crown) + WornStat(SlotType::Body);
    const BuddyId id = GetBuddyId();
    // `hpLevel` starts at 1, so 1 means that nothing has been bought; the run's formula begins at
    // 2.
    if (hpLevel < 2) return Core::RoundHalfToEven(StatHandler::GetTotalBuddyHP(id));
    const int level = GetLevelThisBuddy() + hpLevel;
    return Core::RoundHalfToEven(
        StatHandler::GetTotalBuddyHPGameplay(id, level, StatHandler::GetTotalBuddyHP(id, level)));
}

float Players::GetAttackCooldown() const {
    const float haste = std::abs(GetBonusStat(BonusStatType::CooldownReduction) / 100);
    // More projectiles slow the weapon. With a multiplier of 1, a bonus of -20 and one extra
    // projectile, the pace is 1 * 1.2 - 0.15 = 1.05; `abs` makes the sign of the bonus irrelevant.
    return multAttackCooldown * (1 + haste) - 0.15f * projectileCount;
}

void Players::SetBuff(StatType statType, float value, bool isPercentage) {
    Fighter::SetBuff(statType, value, isPercentage);
    multAttackCooldown = std::max(multAttackCooldown, 0.f);
    // Boosts of 20 and then 50 percent give 1.2 * 1.5 = 1.8. The product is kept because `SetStat`
    // works out health without it, and `SetUpHpLevel` must put it back.
    if (statType == StatType::BaseHP && isPercentage) multHealth *= 1 + value / 100;
    const bool showsOnCard = statType == StatType::BaseHP || statType == StatType::BaseATK;
    if (showsOnCard && UIManager::HasInstance()) UIManager::Instance().UpdateAllDisplayBuddyCard();
}

void Players::SetUpAtkLevel(int level) {
    atkLevel = level;
    if (!IsHero()) SetWeaponSpriteRenderer();
}

void Players::SetUpHpLevel(int level) {
    hpLevel = level;
    // What evolutions gave it must outlast the fresh stats.
    const float lifeSteal = GetLifeSteal();
    SetStat();
    SetLifeSteal(lifeSteal);
    hitableObject->SetHealth(GetTotalHP() * multHealth);
}

void Players::LoadData(int levelAtk, int levelHp, const std::vector<Data::EvoChoice>& evoChoices) {
    std::ranges::copy(evoChoices, std::back_inserter(currentEvos));
    SetUpAtkLevel(levelAtk);
    SetUpHpLevel(levelHp);
}

bool Players::SavePlayer(bool guardianMode, std::optional<int> slot) const {
    BuddyGameplayManager::Instance().ApplyBuddyData(Name(), guardianMode, atkLevel, hpLevel, currentEvos, slot);
    return true;
}

void Players::RemoveBuddyGameplayData(bool guardian, std::optional<int> slot) const {
    BuddyGameplayManager::Instance().RemoveBuddyGameplayData(Name(), guardian, slot);
}

void Players::UseSkill() {
    if (Name() == "Dog" || IsSkillActive()) return;  // The Dog's skill works by itself.
    weaponAnimator->Play("AttackIdle");
    animator->SetTrigger("UseSkill");
}

// The state may still be current after its clip has played, so a normalized time of 1 or more
// counts as finished. While this is true, `GetDamage` ignores hits and `OnFrame` keeps the weapon
// idle.
bool Players::IsSkillActive() const { return animator->State() == "Skill" && animator->NormalizedTime() < 1; }

float Players::GetAnimationSkillDuration() const {
    const float length = animator->ClipLength("Skill");
    Log::Info("Skill animation duration: {}", length);
    return length;
}

void Players::Attack() {
    // The target was chosen in `OnFrame`, and may be gone by the time the animation reaches its
    // blow.
    if (!target) return Log::Warning("No target to attack.");
    attack->Attack();
    AudioManager::Instance().PlaySFX(attackSfx);
}

void Players::ActivateSkill() {
    if (!skill) return;
    skill->UseSkill();
    AudioManager::Instance().PlaySFX(skillSfx);
}

void Players::EnterStopZone() {
    ++stopZones;
    isStop = true;
}

void Players::LeaveStopZone() {
    // Two overlapping zones count 2; leaving one gives 1, and he still waits. The floor of 0
    // absorbs a leave that arrives after `OnDisabled` has cleared the count.
    stopZones = std::max(stopZones - 1, 0);
    isStop = stopZones > 0;
}

void Players::FadeTo(float alpha, float duration) {
    fade.Kill();
    fade = Tween::Fade(rig->Group(), alpha, duration);
}

void Players::OnCreated() {
    Fighter::OnCreated();
    attack = Object().Get<IAttack>();
    // An attack component is required; a skill is optional.
    attack->SetPlayer(*this);
    skill = Object().Get<ISkill>();
    if (skill) skill->SetPlayer(*this);
    SetStat();
}

void Players::OnEnabled() {
    SetStat();
    if (!IsHero()) GameManager::Instance().AddPlayer(*this);
    Fighter::OnEnabled();
}

void Players::OnFrame() {
    const bool running = GameManager::Instance().isStart;
    if (running && !IsHero()) weaponAnimator->SetFloat("attackSpeed", GetAttackCooldown());
    // Before the run starts there is no target, which also keeps the weapon idle below.
    target = running ? ChooseTarget() : nullptr;

    const bool attacking = target && !IsSkillActive();
    if (!attacking) weaponAnimator->CrossFade("AttackIdle", 0.1f);
    weaponAnimator->SetBool("IsAttack", attacking);
}

// Flyers come before walkers, since only shots can reach them. As long as a buddy holds the line for him, the hero goes
// for the stronghold itself.
SceneObject* Players::ChooseTarget() const {
    const bool isHero = IsHero(), besieging = isHero && !GameManager::Instance().buddiesList.empty();
    const Vec2 from = Object().Position();
    NearestSoFar stronghold(from), flyer(from), other(from);
    for (Collider* collider : Physics::Get().OverlapCircle(from, characterStats.range, kHitableLayers)) {
        SceneObject& object = collider->Object();
        const auto* hitable = FoeOf(side, object);
        if (!hitable) continue;

        const auto* enemy = object.Get<Enemy>();
        // With a buddy on the field, a camp at distance 5 beats a walker at 2 for the hero. With
        // none, the camp joins the ordinary targets and the nearer walker wins.
        if (besieging && (hitable->isEnemyCamp || hitable->isBoss))
            stronghold.Consider(object);
        else if (!enemy || !enemy->IsFlying())
            other.Consider(object);
        else if (!isHero || !flyer.found)  // The hero keeps to the first flyer that he sees.
            flyer.Consider(object);
    }
    return stronghold.found ? stronghold.found : flyer.found ? flyer.found : other.found;
}

void Players::OnDisabled() {
    if (GameManager* game = GameManager::Current()) game->RemovePlayer(*this);
    currentEvos.clear();
    venomChance = 0;
    multHealth = 1;
    isStop = false;
    stopZones = 0;
    // The fade is stopped before alpha goes back to 1, or it could go on fading the unit after the
    // reset.
    fade.Kill();
    rig->Group().SetAlpha(1);
    Fighter::OnDisabled();
}

void Players::DeadState() {
    AudioManager::Instance().PlaySFX(Data::Sfx("buddy-death"));
    FallApart(false);
}

}  // namespace Brindlecove::Gameplay
