#include "gameplay/skills/MonkeyClone.h"

#include "data/Config.h"
#include "engine/render/Camera.h"
#include "gameplay/attacks/Slash.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/FoeOf.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"
#include "managers/HeroManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kArmingSeconds = 0.1f, kVanishSeconds = 0.25f;
/// How far beyond the edge of the view it keeps looking for an enemy.
constexpr float kStrayDistance = 10;

}  // namespace

void MonkeyClone::SetPlayer(Players& pl) {
    player = pl;
    const auto& config = Data::Config::Get();
    const auto& gourd = Managers::HeroManager::Instance().Data().Slot(SlotType::Gourd);
    baseATK = Managers::StatHandler::CalculateSlotStat(config.slotStats, config.rarityConfig, SlotType::Gourd,
                                                       gourd.Level, gourd.Rarity);
    collider->SetEnabled(false);
    Tween::DelayedCall(*this, kArmingSeconds, [this] { collider->SetEnabled(true); });
}

void MonkeyClone::OnFrame() {
    if (!player) return;
    Object().Translate({speed * Time().delta, 0});
    const Rect view = Camera::Main()->View();
    if (std::abs(Object().Position().x - view.Center().x) > view.Size().x / 2 + kStrayDistance)
        Object().SetActive(false);
}

void MonkeyClone::OnTriggerEnter(SceneObject& other) {
    if (!collider->IsEnabled() || !FoeOf(Side::Player, other)) return;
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
