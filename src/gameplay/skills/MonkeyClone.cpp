/*
 * Runs to the right until it meets a foe or strays too far from the view. SetPlayer has to come
 * first, since OnFrame does nothing without a hero and the slash needs the attack value read
 * there. A meeting disarms the clone, slashes and soon switches the object off.
 */
#include "gameplay/skills/MonkeyClone.h"

#include "engine/render/Camera.h"
#include "gameplay/attacks/Slash.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/FoeOf.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kArmingSeconds = 0.1f, kVanishSeconds = 0.25f;
/// How far beyond the edge of the view it keeps looking for an enemy.
constexpr float kStrayDistance = 10;

}  // namespace

void MonkeyClone::SetPlayer(Players& pl) {
    player = pl;
    baseATK = Players::WornStat(SlotType::Gourd);
    // Until the delayed call turns it on again, OnTriggerEnter ignores whatever the clone touches.
    collider->SetEnabled(false);
    Tween::DelayedCall(*this, kArmingSeconds, [this] { collider->SetEnabled(true); });
}

void MonkeyClone::OnFrame() {
    if (!player) return;
    Object().Translate({speed * Time().delta, 0});
    const Rect view = Camera::Main()->View();
    // Measured from the middle of the view: one 20 wide lets the clone go 10 + 10 = 20 units.
    if (std::abs(Object().Position().x - view.Center().x) > view.Size().x / 2 + kStrayDistance)
        Object().SetActive(false);
}

void MonkeyClone::OnTriggerEnter(SceneObject& other) {
    if (!collider->IsEnabled() || !FoeOf(Side::Player, other)) return;
    // Disarmed before the slash, so a second foe met while it vanishes sets off no other.
    collider->SetEnabled(false);
    Attack();
    Tween::DelayedCall(*this, kVanishSeconds, [this] { Object().SetActive(false); });
}

void MonkeyClone::Attack() {
    Managers::AudioManager::Instance().PlaySFX(slashSFX);
    if (auto* slash = GameManager::Instance().Spawn<Slash>("Slash", Object().Position() + Vec2{1, 0.5f}))
        slash->SlashAction(baseATK, Side::Player, *player);
}

}  // namespace Brindlecove::Gameplay
