/*
 * Opens the axe's collider for one swing and damages and tosses each foe that enters it,
 * remembering whom it has hit.
 */
#include "gameplay/skills/weapons/Axe.h"

#include "gameplay/enemies/Enemy.h"
#include "gameplay/units/FoeOf.h"
#include "managers/BuddyManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Gameplay {

void Axe::StartAxe(float swingDamage) {
    damage = swingDamage;
    // A reused axe must forget its last swing, or foes still alive from then would be spared.
    damagedHitables.clear();
    objCollider->SetEnabled(true);
    Tween::DelayedCall(*this, kSwingSeconds, [this] { objCollider->SetEnabled(false); });
}

void Axe::OnTriggerEnter(SceneObject& other) {
    HitableObject* foe = FoeOf(side, other);
    if (!foe || std::ranges::count(damagedHitables, other.WhileActive())) return;
    // Noted before the damage, since a deadly blow can end the life that the token stands for.
    damagedHitables.push_back(other.WhileActive());
    foe->GetDamage(damage);

    const int level = Managers::BuddyManager::Instance().GetBuddyLevel(BuddyId::Ox);
    const float bonus = Managers::StatHandler::GetTotalBuddyStat(BuddyId::Ox, level, BonusStatType::AirborneTime);
    if (auto* enemy = other.Get<Enemy>()) enemy->ApplyAirborne(durationAirbone + bonus);
}

}  // namespace Brindlecove::Gameplay
