#include "gameplay/skills/FeatheredDownpour.h"

#include "gameplay/run/GameManager.h"
#include "gameplay/skills/RoosterSkill.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

bool FeatheredDownpour::TakeAim() {
    const SceneObject* target = player->GetTarget();
    if (target) aim = target->Position();
    return target != nullptr;
}

void FeatheredDownpour::UseSkill() {
    // The rain was paid for when it was called, so it falls where it was aimed even if its target is gone by now.
    if (const SceneObject* target = player->GetTarget()) aim = target->Position();
    if (!aim) return Log::Warning("Player or target is not set for FeatheredDownpour skill.");
    Pour(*aim);
    if (Random::Chance(traits.twiceChance)) Pour(*aim);
}

void FeatheredDownpour::Pour(Vec2 spot) const {
    const Vec2 sky = spot + Vec2{0, RoosterSkill::kHeight};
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
