#include "gameplay/skills/FeatheredDownpour.h"

#include "gameplay/run/GameManager.h"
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
        rain->StartRain(traits.rain, PowerFromDamage());
}

void FeatheredDownpour::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: traits.rain.radius = value; break;
        case 1: traits.rain.speed = 2; break;
        case 2: traits.rain.isPiercing = true; break;
        case 3: traits.twiceChance = value / 100; break;
        default: break;
    }
}

}  // namespace Brindlecove::Gameplay
