// What a run earns and spends: coins, Chi, chests and a guardian's bounty.

#include "core/Rounding.h"
#include "data/Config.h"
#include "data/Lookup.h"
#include "engine/render/Camera.h"
#include "gameplay/hud/ObjectCollectAnim.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GuardianManager.h"
#include "managers/StatHandler.h"
#include "ui/rewards/FlyingCurrency.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::Gameplay {

using namespace Managers;
using Data::Config;

namespace {

// Replaces the amount of each coin flight while the cheat is on.
constexpr int kCheatCoins = 1000;
constexpr int kMostAdCoins = 5000;
/// A guardian pays for every so much damage.
constexpr int kDamagePerPayment = 100;
// An index into the configured chests, whose pictures are shown for a guardian's reward.
// ShowChestReward uses it unchecked, so that many chests must be configured.
constexpr int kGuardianChest = 2;

/// The chest stays shut for a moment, then stretches and bursts open.
void OpenChest(SceneObject& chest, Sprite opened) {
    // The chest must have a child of this name, since the result is used without a check.
    SceneObject& shine = *chest.FindChild("Image - Shine");
    shine.SetActive(false);
    // Clears what an earlier opening may have left half done, so the stretch starts from the
    // normal size.
    chest.KillTweens();
    chest.SetScale(1);
    Tween::Sequence(chest)
        .Wait(1)
        .Then(Tween::Scale(chest, {0.7f, 1.3f}, 0.15f))
        .Call([&chest, &shine, opened] {
            chest.Get<Image>()->SetSprite(opened);
            shine.SetActive(true);
        })
        .Then(Tween::Scale(chest, 1, 0.2f).With(Ease::OutBack));
}

}  // namespace

// Coins

void GameManager::PlaceCoinTarget() { coinPosUI->SetPosition(UIManager::Instance().GetPosCoinWorldSpaceSimple()); }

// The coins are counted when the flight lands, not when it starts, and only if the run is still on
// by then.
void GameManager::SpawnCoinToUI(Vec2 startPos, int amount) {
    auto* flight = Spawn<ObjectCollectAnim>("ObjectCollectAnim", startPos);
    if (!flight) return;
    flight->PlayCollectAnimation(*coinPosUI, [this, amount] {
        if (isStart) IncreaseCoin(isCheatActive ? kCheatCoins : amount);
    });
}

void GameManager::IncreaseCoin(int amount) {
    // Stops at the limit of the type where a plain sum would overflow.
    coin = Core::SaturatingAdd(coin, amount);
    OnCoinChange();
}

// Offers three times the coins, up to the cap: 1000 gives 3000, and 2000 gives 5000 instead of
// 6000. The inner cap comes before the multiplication, so that a huge coin count cannot overflow.
void GameManager::CalculateCoinRewardAd() {
    (bossMode ? coinAdsRewardGuardian : coinAdsReward) = std::min(3 * std::min(coin, kMostAdCoins), kMostAdCoins);
}

void GameManager::PlayPendingCoinFlight() {
    // Taking the flag down while reading it allows one flight for each time it was raised.
    if (!std::exchange(isGetCoinAnim, false)) return;
    // By then a guardian's screen may have set the field up for the stage again.
    Tween::DelayedCall(*this, 0.5f, [banked = UIManager::Instance().CoinKey()] {
        // The currency was fixed when the flight was ordered, while its place on the screen is
        // looked up only now.
        UI::FlyingCurrency::Instance->FlyTo(banked, {}, UIManager::Instance().GetCoinPosUI(banked), 10);
    });
}

// Chi

void GameManager::IncreaseChi(float amount) {
    const float before = std::exchange(chiAmount, chiAmount + amount);
    // True only on the way down through a multiple of ten: from 23 to 18 the tens fall from 2 to
    // 1, but from 29 to 21 they stay at 2. Gaining Chi never sets it off.
    const bool crossedTen = std::floor(chiAmount / 10) < std::floor(before / 10);
    OnChiChange();
    if (crossedTen) OnUse10Chi();
}

// Puts the level into the record of the current mode, without its fraction. Nothing is saved here.
void GameManager::SetChiLevel(float level) {
    chiLevel = level;
    Data::BuddyGameplayData& record = BuddyGameplayManager::Instance().Data();
    (bossMode ? record.LevelChiGuardian : record.LevelChiUpgrade) = static_cast<int>(level);
}

float GameManager::GetChiRegenPerSec() const {
    const Data::ChiSO& chi = Config::Get().chi;
    return StatHandler::CalculateChiPerSecond(static_cast<int>(chiLevel), chi.qiPerSec, chi.qiPerSecGrowth);
}

// The cost is derived from the present regeneration rate, so it rises with the level only by way
// of that rate.
float GameManager::GetChiCost() const {
    const Data::ChiSO& chi = Config::Get().chi;
    return static_cast<float>(
        StatHandler::CalculateCost(GetChiRegenPerSec(), chi.baseCost, chi.exponentialGrowth, chi.offset));
}

// Guardians and chests

void GameManager::ApplyProgressDamage(int damage) {
    GuardianManager& guardians = GuardianManager::Instance();
    // Must be read before the damage is applied. Going from 250 to 310 moves the hundreds from 2
    // to 3 and pays; going from 310 to 390 pays nothing.
    const int before = guardians.Data().damageProgress;
    guardians.ApplyDamageProgress(damage);
    if (before / kDamagePerPayment != guardians.Data().damageProgress / kDamagePerPayment)
        IncreaseCoin(GuardianManager::Reward().coin);
    UIManager::Instance().UpdateDamageProgress();
}

// Credits the currency at once and notes it for the reward pop-up. Amounts of zero or less leave
// no trace, so the pop-up lists no empty rewards.
void GameManager::Grant(InventoryKey key, int amount) {
    if (amount <= 0) return;
    CurrencyManager::Instance().AddCurrency(key, amount);
    rewardChestDic[key] += amount;
}

void GameManager::RetrieveChestReward(int index) {
    const auto& chests = Config::Get().chests;
    if (!Data::HasIndex(chests, index)) return Log::Warning("Invalid chest index: {}", index);
    currentIndexReward = index;
    BuddyGameplayManager& runState = BuddyGameplayManager::Instance();
    // Chests are taken in order, so a count of 2 means that indexes 0 and 1 are gone. The current
    // stage must already have an episode.
    if (index < runState.GetEpisode(currentStage)->chestCount)
        return Log::Warning("Chest already retrieved: {}", index);

    const Data::RewardChestData& chest = chests[index];
    Grant(InventoryKey::WhiteJade, chest.whiteJade);
    // Each recipe is drawn on its own, and repeated draws of one key add up.
    for (int i = 0; i < chest.Recipes; ++i) Grant(Random::Pick(kDesignKeys), 1);
    Grant(InventoryKey::Gems, chest.Gems);

    // The last chest comes with the win, when the stage index has already moved on.
    if (index + 1 < std::ssize(chests)) runState.ApplyEpisodeChest(currentStage, index + 1);
    UIManager::Instance().CheckAllChest(*runState.GetEpisode(currentStage));
}

void GameManager::RetrieveBossReward(const BossReward& reward) {
    currentIndexReward = kGuardianChest;
    Grant(InventoryKey::Scroll, reward.scrollNum);
    // Seals and their amounts are matched by position, so sealNums must be at least as long as
    // seals.
    for (std::size_t i = 0; i < reward.seals.size(); ++i)
        if (EnumIndex(reward.seals[i]) > 0) Grant(reward.seals[i], reward.sealNums[i]);
}

void GameManager::CheckChestReward() {
    Tween::DelayedCall(*this, 0.5f, [this] { ShowChestReward(); });
}

void GameManager::ShowChestReward() {
    // Without a grant since the last showing there is nothing to open, so calling this again does
    // no harm.
    if (rewardChestDic.empty()) return;
    const Data::RewardChestData& chest = Config::Get().chests[currentIndexReward];
    const UIManager& hud = UIManager::Instance();
    hud.GetShopRewardPopUp().Show(rewardChestDic, {}, chest.chestSprite);
    if (hud.chestRewardImageRect) OpenChest(*hud.chestRewardImageRect, chest.OpenedChestSprite);
    // Emptied only after the pop-up has been given the rewards, so the next showing starts from
    // nothing.
    rewardChestDic.clear();
}

void GameManager::EnableChecklist(int index) { UIManager::Instance().CheckListChest(index, true); }

void GameManager::DisableChecklist(int index) { UIManager::Instance().CheckListChest(index, false); }

void GameManager::DisableAllChecklist() {
    for (int i = 0; i < std::ssize(Config::Get().chests); ++i) DisableChecklist(i);
}

}  // namespace Brindlecove::Gameplay
