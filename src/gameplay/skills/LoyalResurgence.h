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

    /// Seconds from one gift to the next.
    float GetHealingTime() const;

    void OnEnabled() override;
    void OnFirstFrame() override { counterTimer = GetHealingTime(); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    void TriggerLoyalResurgenceAfter10ChiUsed() { isDue = isDue || traits.answersTenChi; }
    /// Runs the countdown on, and answers whether it has just ended.
    bool CountDown();
    void Regenerate();
    void Add5PercentDamageToAllies() const;
    /// Tells the battle the best share that any fielded Dog has learnt, so that none outlasts its Dog.
    static void SetHealthRevivePercentage();

    /// The share and the chance run from 0 to 1.
    struct Traits {
        float reviveShare = 0, chanceMoreChi = 0;
        bool isAdd5PercentDamageToAllies = false, answersTenChi = false;
    } traits;

    float counterTimer = 0;
    bool isDue = false;
    /// The bonus grows with each gift, and is paid in whole points.
    float bonusChi = 0, bonusChiAdded = 0;
};

}  // namespace Brindlecove::Gameplay
