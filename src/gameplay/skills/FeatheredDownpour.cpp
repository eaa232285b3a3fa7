#include "gameplay/skills/FeatheredDownpour.h"

#include "gameplay/run/GameManager.h"
#include "gameplay/skills/RoosterSkill.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void FeatheredDownpour::UseSkill() {
    if (!player->GetTarget()) return Log::Warning("Player or target is not set for FeatheredDownpour skill.");
    Pour();
    if (Random::Chance(traits.twiceChance)) Pour();
}

void FeatheredDownpour::Pour() const {
    const Vec2 sky = player->GetTarget()->Position() + Vec2{0, RoosterSkill::kHeight};
    if (auto* rain = GameManager::Instance().Spawn<RoosterSkill>("RoosterSkill", sky))
        rain->SetPlayer(*player, Radius(), Speed(), traits.isPiercing, PowerFromDamage());
}

void FeatheredDownpour::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetRadius(value); break;
        case 1: SetSpeed(2); break;
        case 2: SetIsPiercing(true); break;
        case 3: SetTwiceChance(value / 100); break;
        default: break;
    }
}

}  // namespace Brindlecove::Gameplay
