/*
 * Runs the claims of a daily card for whichever currency its `terms` describe. Claim uses the free
 * claim at once, or else asks for an ad whose outcome arrives later in TryAd. Both ways mark the
 * claim as used and then raise OnClaimed, and it is the listening card that gives the reward and
 * redraws.
 */
#include "ui/shop/cards/DailyClaim.h"

#include "core/Logger.h"
#include "core/WhileAlive.h"
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "persistence/SaveLoadSystem.h"

namespace Brindlecove::UI {

using namespace Managers;

// Pointers to the shop's methods let the same code serve both currencies: a further one needs its
// own Terms and no new branch.
const DailyClaim::Terms DailyClaim::kGems{.hasFree = &ShopManager::HasFreeClaim,
                                          .useFree = &ShopManager::UseFreeClaim,
                                          .adsLeft = &ShopManager::AdClaimsRemaining,
                                          .useAd = &ShopManager::UseAdClaim,
                                          .adLimit = ShopManager::GetAdLimitDailyGem(),
                                          .requestAdType = "free-gems",
                                          .completeAdType = "free-grems"};

const DailyClaim::Terms DailyClaim::kEnergy{.hasFree = &ShopManager::HasFreeClaimEnergy,
                                            .useFree = &ShopManager::UseFreeClaimEnergy,
                                            .adsLeft = &ShopManager::AdClaimsRemainingEnergy,
                                            .useAd = &ShopManager::UseAdClaimEnergy,
                                            .adLimit = ShopManager::GetAdLimitDailyEnergy(),
                                            .requestAdType = "free-energy",
                                            .completeAdType = "free-energy"};

void DailyClaim::Claim() {
    if (HasFree()) {
        // The mark and the gift reach the disk together, so that a crash neither gives twice nor takes for nothing.
        const Persistence::SaveUnit claim;
        // Used up before OnClaimed is raised, because the listeners redraw the card and must read
        // the counts as they now stand.
        std::invoke(terms.useFree, ShopManager::Instance());
        return OnClaimed();
    }
    if (AdsLeft() <= 0) return Core::Logger::LogWarning("No free or ad claim available.");
    AdManager::Instance().ShowRewarded(Core::WhileAlive(*this, &DailyClaim::TryAd));
    // Logged as soon as the ad is asked for, whatever comes of it. Only TryAd logs a completed
    // one.
    AnalyticsManager::Instance().LogRequestAd(terms.requestAdType);
}

void DailyClaim::TryAd(bool success) {
    if (!success) return Core::Logger::Log("Ad not watched successfully.");
    const Persistence::SaveUnit claim;
    // The books have the last word: if they refuse the claim now, there is neither a reward nor a
    // completed ad in the log.
    if (!std::invoke(terms.useAd, ShopManager::Instance())) return;
    OnClaimed();
    AnalyticsManager::Instance().LogCompleteAd(terms.completeAdType);
}

void DailyClaim::RefreshUI() {
    const bool hasFree = HasFree();
    const int adsLeft = AdsLeft();
    // Exactly one of the three faces is on. With no free claim and 2 ads left it is the ad face,
    // and with 0 left the claimed one.
    freeGO->SetActive(hasFree);
    adsGO->SetActive(!hasFree && adsLeft > 0);
    claimedGO->SetActive(!hasFree && adsLeft <= 0);
    // Counts ads alone, so 2 left of 3 reads "2/3" even while the free face is showing.
    freeCounterLabel->SetText(fmt::format("{}/{}", adsLeft, terms.adLimit));
}

}  // namespace Brindlecove::UI
