/*
 * Hands out Chi on a countdown instead of at a button. OnFrame calls Regenerate when CountDown
 * ends or when spent Chi has raised isDue, and Regenerate pays the gift and winds counterTimer up
 * again. The revive share goes its own way: when one is learnt or a game starts, the best in the
 * party is passed to the GameManager.
 */
#include "gameplay/skills/LoyalResurgence.h"

#include "gameplay/effects/TextPopOut.h"
#include "gameplay/hud/ButtonSkillBuddies.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/NearlyEqual.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

namespace {

/// Shared among the fielded Dogs.
constexpr float kRegenChi = 3;
constexpr float kBonusPerGift = 0.2f;

}  // namespace

void LoyalResurgence::OnEnabled() {
    GameManager::Instance().OnGameStart.Listen(*this, [] { OfferBestReviveShare(); });
}

void LoyalResurgence::OnDisabled() {
    traits = {};
    isDue = false;
}

void LoyalResurgence::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetHealthRevivePercentage(value / 100); break;
        case 1: SetChanceMoreChi(value / 100); break;
        case 2: SetAdd5PercentDamageToAllies(true); break;
        case 3: SubsEventTriggerLoyalResurgenceAfter10ChiUsed(); break;
        default: break;
    }
}

void LoyalResurgence::SubsEventTriggerLoyalResurgenceAfter10ChiUsed() {
    GameManager::Instance().OnUse10Chi.Listen(*this, &LoyalResurgence::TriggerLoyalResurgenceAfter10ChiUsed);
}

void LoyalResurgence::SetHealthRevivePercentage(float share) {
    traits.reviveShare = share;
    OfferBestReviveShare();
}

void LoyalResurgence::OfferBestReviveShare() {
    float best = 0;
    for (const auto& ally : Party())
        if (const auto* dog = ally->Object().Get<LoyalResurgence>()) best = std::max(best, dog->traits.reviveShare);
    // Zero means that no Dog in the party has learnt a share, so the battle gets its default.
    GameManager::Instance().SetHealthRevivePercentage(best > 0 ? best : GameManager::kDefaultReviveShare);
}

// Bonuses up to the buddy's level are summed before they apply: on a base of 10 seconds, two of
// -10 percent give 10 * 0.8 = 8.
float LoyalResurgence::GetHealingTime() const {
    float percent = 0;
    for (const auto& bonus : Character().levelBonuses)
        if (bonus.effects.bonusType == BonusStatType::PassiveCooldown && bonus.level <= GetLevelThisBuddy())
            percent += bonus.effects.value;
    return player->characterStats.passiveCooldown * (1 + percent / 100);
}

void LoyalResurgence::OnFrame() {
    // The exchange clears isDue as it reads it, so several triggers before one frame bring a
    // single gift, and the countdown rests in that frame.
    if (!GameManager::Instance().isStart)
        bonusChi = 0;
    else if (std::exchange(isDue, false) || CountDown())
        Regenerate();
}

bool LoyalResurgence::CountDown() {
    // A timer that has run out stays idle, and does not fire again until Regenerate winds it up.
    if (counterTimer <= 0) return false;
    counterTimer -= Time().delta;
    if (auto* button = OwnButton()) button->SetOverlayProgress(counterTimer / GetHealingTime());
    return counterTimer <= 0;
}

void LoyalResurgence::Regenerate() {
    bonusChi += kBonusPerGift;
    // Five gifts of 0.2 make 1, and only then does the paid bonus step up to 1.
    if (NearlyEqual(bonusChi, std::floor(bonusChi))) bonusChiAdded = bonusChi;

    GameManager& battle = GameManager::Instance();
    // With a paid bonus of 1 and two Dogs this is 1 + 3 / 2 = 2.5. A count of zero divides by 1.
    const float gift = bonusChiAdded + kRegenChi / std::max(1, battle.CountPlayersByName(player->Name()));
    player->GetAnimPlayer().SetTrigger("UseSkill");
    battle.IncreaseChi(Random::Chance(traits.chanceMoreChi) ? gift * 1.5f : gift);
    TextPopOut::Show(fmt::format("{:g}", gift), Object().Position() + Vec2{0, 1.5f}, 1.2f, 0.25f, chiColor);
    OnRegeneration();

    if (traits.isAdd5PercentDamageToAllies) Add5PercentDamageToAllies();
    // A gift brought by spent Chi restarts the full countdown too.
    counterTimer = GetHealingTime();
}

void LoyalResurgence::Add5PercentDamageToAllies() { RaiseAttack(Party(), 5, 1); }

}  // namespace Brindlecove::Gameplay
