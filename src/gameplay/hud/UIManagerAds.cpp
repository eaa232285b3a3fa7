/*
 * Offers rewarded ads for doubled run coins, extra coins and extra Chi, and pays when the ad
 * reports back. OfferAd shows the ad and logs the request; the handler passed along learns whether
 * the reward was earned, and logs the completion if it was. Which offers show depends on the
 * stage, the first play and the flags behind PendingCoinOffer.
 */
#include "core/WhileAlive.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "managers/CurrencyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::Gameplay {
namespace {

using Managers::AnalyticsManager;

constexpr const char* kDoubleCoin = "double-coin";
constexpr const char* kExtraCoin = "extra-coin";
constexpr const char* kExtraChi = "extra-chi";

/// Whoever has just watched an ad is spared an interstitial for this long.
constexpr float kQuietSeconds = 5;

}  // namespace

void UIManager::OfferAd(const std::string& adType, void (UIManager::*completion)(bool)) {
    Managers::AdManager::Instance().ShowRewarded(Core::WhileAlive(*this, completion));
    AnalyticsManager::Instance().LogRequestAd(adType);
}

void UIManager::TwiceCoin() {
    if (phase == Phase::Lost) OfferAd(kDoubleCoin, &UIManager::TryAd);
}

void UIManager::BonusCoinAds() { OfferAd(kExtraCoin, &UIManager::RewardCoinAds); }

void UIManager::BonusChiAds() { OfferAd(kExtraChi, &UIManager::RewardChiAds); }

void UIManager::TryAd(bool isRewarded) {
    // The ad answers some time after the tap, and the phase may have moved on by then.
    if (phase != Phase::Lost) return;
    RetryGame();
    if (!isRewarded) return;
    // Retry banks the same coins once more behind its curtain, so a run of 30 coins pays 60.
    BankRunCoins();
    AnalyticsManager::Instance().LogCompleteAd(kDoubleCoin);
    // Retry reads this flag after its half-second curtain, well within the quiet time, and so
    // skips the interstitial.
    isWatchRewardedAds = true;
    Tween::DelayedCall(*this, kQuietSeconds, [this] { isWatchRewardedAds = false; });
}

void UIManager::RewardCoinAds(bool isRewarded) {
    if (!isRewarded) return;
    Managers::CurrencyManager::Instance().AddCurrency(CoinKey(), gameManager->CoinAdReward());
    buttonCoinAds->SetActive(false);
    PendingCoinOffer(guardianMode) = false;
    AnalyticsManager::Instance().LogCompleteAd(kExtraCoin);
}

void UIManager::RewardChiAds(bool isRewarded) {
    if (!isRewarded) return;
    gameManager->IncreaseChi(kAdChi);
    buttonChiAds->SetActive(false);
    AnalyticsManager::Instance().LogCompleteAd(kExtraChi);
}

void UIManager::SetDisplayAdsCoinReward() {
    coinText->SetText("0");
    adsCoinRewardText->SetText(UI::AmountText(gameManager->CoinAdReward()));
    buttonCoinAds->SetActive(PendingCoinOffer(gameManager->bossMode));
}

void UIManager::DisableButtonAds(MenuTab) {
    Tween::DelayedCall(*this, 0.1f, [this] {
        // Judged when the delay ends and not at the change of tab, so it goes by the mode that
        // holds then.
        if (gameManager->isFirstPlay && !gameManager->bossMode) SetActive({buttonChiAds, buttonCoinAds}, false);
    });
}

void UIManager::EnableAllAdsButton() {
    if (gameManager->currentStage > 0 && !gameManager->isFirstPlay) SetActive(allAdsButton, true);
}

void UIManager::DisableAllAdsButton() { SetActive(allAdsButton, false); }

}  // namespace Brindlecove::Gameplay
