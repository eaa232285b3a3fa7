#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Dog's skill, which needs no button: every so often he fetches Chi, and a little more as the run goes on.
class LoyalResurgence : public BuddySkill {
public:
    Color chiColor = kWhite;
    Event<> OnRegeneration;

    void UseSkill() override {}
    void Evolve(int indexAbility, float value) override;

    // The share and the chance run from 0 to 1.
    void SetHealthRevivePercentage(float share);
    void SetChanceMoreChi(float chance) { traits.chanceMoreChi = chance; }
    void SetAdd5PercentDamageToAllies(bool value) { traits.isAdd5PercentDamageToAllies = value; }
    /// From now until he leaves the field, every tenth Chi that is spent brings a gift.
    void SubsEventTriggerLoyalResurgenceAfter10ChiUsed();

    /// Cuts the countdown short.
    void TriggerLoyalResurgenceAfter10ChiUsed() { isDue = true; }
    static void Add5PercentDamageToAllies();

    /// Seconds from one gift to the next.
    float GetHealingTime() const;

    void OnEnabled() override;
    void OnFirstFrame() override { counterTimer = GetHealingTime(); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    /// Runs the countdown on, and answers whether it has just ended.
    bool CountDown();
    void Regenerate();
    /// Tells the battle the best share that any fielded Dog has learnt, so that none outlasts its Dog.
    static void OfferBestReviveShare();

    struct Traits {
        float reviveShare = 0, chanceMoreChi = 0;
        bool isAdd5PercentDamageToAllies = false;
    } traits;

    float counterTimer = 0;
    bool isDue = false;
    /// The bonus grows with each gift, and is paid in whole points.
    float bonusChi = 0, bonusChiAdded = 0;
};

}  // namespace Brindlecove::Gameplay
