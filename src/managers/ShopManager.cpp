/*
 * Counts daily claims in the platform's preferences and bought gem packs in the saved record. Each
 * read or use of a claim first goes through ResetDailyOffers, which starts the counts anew when
 * the stored day differs from today. Gems and energy share the same helpers and differ only in the
 * keys and the limit passed in.
 */
#include "managers/ShopManager.h"

#include "core/Rounding.h"
#include "data/Config.h"
#include "data/Lookup.h"
#include "platform/Services.h"

namespace Brindlecove::Managers {

using namespace Data;

namespace {

Platform::Preferences& Prefs() { return Platform::Services::Get().preferences; }

}  // namespace

int ShopManager::CurrentDayNumber() {
    constexpr int kSecondsPerDay = 86400;
    // Whole days since the Unix epoch, so the number changes at midnight UTC: second 86399 is day
    // 0, second 86400 is day 1.
    return static_cast<int>(Platform::Services::Get().calendar.UnixSeconds() / kSecondsPerDay);
}

void ShopManager::ResetDailyOffers() {
    const int today = CurrentDayNumber();
    // With no day stored, -1 differs from today's number, so the first run sets up all the
    // counters.
    const bool isNewDay = Prefs().GetInt(kPrefLastClaimDayKey, -1) != today;
    if (isNewDay) Prefs().SetInt(kPrefLastClaimDayKey, today);
    for (const DailyClaims& claims : {kGemClaims, kEnergyClaims}) {
        if (isNewDay) Prefs().SetInt(claims.freeUsedKey, 0);
        // Within the same day only a missing counter is filled in; a stored one stays, even at 0,
        // or used ads would come back.
        if (isNewDay || !Prefs().HasKey(claims.adsLeftKey)) Prefs().SetInt(claims.adsLeftKey, claims.adLimit);
    }
    Prefs().Save();
}

bool ShopManager::HasFreeClaimEnergy() {
    const bool hasFree = HasFree(kEnergyClaims);
    Log::Info("HasFreeClaimEnergy: {}", Prefs().GetInt(kEnergyClaims.freeUsedKey));
    return hasFree;
}

bool ShopManager::HasAdClaimEnergy() {
    const int left = AdClaimsRemainingEnergy();
    Log::Info("HasAdClaimEnergy: {}", left);
    return left > 0;
}

bool ShopManager::HasFree(const DailyClaims& claims) {
    ResetDailyOffers();
    return Prefs().GetInt(claims.freeUsedKey) == 0;
}

void ShopManager::UseFree(const DailyClaims& claims) {
    ResetDailyOffers();
    Prefs().SetInt(claims.freeUsedKey, 1);
    Prefs().Save();
}

int ShopManager::AdsLeft(const DailyClaims& claims) {
    ResetDailyOffers();
    return Prefs().GetInt(claims.adsLeftKey, claims.adLimit);
}

bool ShopManager::UseAd(const DailyClaims& claims) {
    // AdsLeft has already dealt with a change of day, so the count written back belongs to today.
    const int left = AdsLeft(claims);
    if (left <= 0) return false;
    Prefs().SetInt(claims.adsLeftKey, left - 1);
    Prefs().Save();
    return true;
}

bool ShopManager::HasBoughtGem(std::string_view iapCode) const {
    const GemShop* pack = LocalData() ? FindBy(Data().gems, &GemShop::iapCode, iapCode) : nullptr;
    return pack && pack->bought > 0;
}

bool ShopManager::BuyGem(std::string_view iapCode) {
    if (!LocalData()) return false;
    if (GemShop* pack = FindBy(Data().gems, &GemShop::iapCode, iapCode)) {
        // A negative stored count is taken as 0, so -3 becomes 1 and HasBoughtGem holds after the
        // purchase.
        pack->bought = Core::SaturatingAdd(std::max(pack->bought, 0), 1);
    } else {
        Data().gems.push_back({std::string(iapCode), 1});
    }
    Save();
    return true;
}

ShopData ShopManager::CreateFirst(const std::string& profileId) const {
    return Config::Get().defaultShop.CreateDefault(profileId);
}

}  // namespace Brindlecove::Managers
