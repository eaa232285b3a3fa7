#pragma once

#include "data/HeroData.h"
#include "data/ShopConfig.h"
#include "data/ShopData.h"
#include "managers/DomainManager.h"

namespace Brindlecove::Managers {

/// The shop's books: the daily gifts of gems and energy, the gem packs bought, and the two gates, which turn gems into
/// equipment and into resources and give better the more they are used.
class ShopManager : public DomainManager<ShopManager, Data::ShopData> {
public:
    static constexpr const char* kProfileId = "ShopDataSave";

    struct ResourceReward {
        InventoryKey Key{};
        int Amount = 0;
    };

    /// The gate's level, and the summons counted towards the next.
    Event<int, int> OnGateProgressChanged;
    Event<int, int> OnResourceGateProgressChanged;
    Event<const std::vector<Data::HeroItem>&> OnGateSummoned;
    Event<const std::vector<ResourceReward>&> OnResourceGateSummoned;
    /// The gems that were missing, at either gate.
    Event<int> NotEnoughGemsSummon;

    // The daily claims: one free and a few for an ad, anew each UTC day. These only count; the caller grants.

    static int CurrentDayNumber();
    void ResetDailyOffers();

    bool HasFreeClaim() { return HasFree(kGemClaims); }
    bool HasAdClaim() { return AdClaimsRemaining() > 0; }
    void UseFreeClaim() { UseFree(kGemClaims); }
    bool UseAdClaim() { return UseAd(kGemClaims); }
    int AdClaimsRemaining() { return AdsLeft(kGemClaims); }
    static int GetAdLimitDailyGem() { return kGemClaims.adLimit; }

    bool HasFreeClaimEnergy();
    bool HasAdClaimEnergy();
    void UseFreeClaimEnergy() { UseFree(kEnergyClaims); }
    bool UseAdClaimEnergy() { return UseAd(kEnergyClaims); }
    int AdClaimsRemainingEnergy() { return AdsLeft(kEnergyClaims); }
    static int GetAdLimitDailyEnergy() { return kEnergyClaims.adLimit; }

    // Gem packs

    bool HasBoughtGem(std::string_view iapCode) const;
    /// Counts a purchase; the caller grants the gems.
    bool BuyGem(std::string_view iapCode);

    // The equipment gate

    void Summon1x() { TrySummon(1, false); }
    void Summon10x() { TrySummon(10, false); }
    /// Spends an ad chance, whether or not the ad is then watched.
    void AdSummon();
    void TryAd(bool success);
    void Summon3x();
    void TrySummon(int count, bool useAds);
    int GetAdsChanceLeftSummon() const { return Data().gateAdsChances; }
    void CheckGateAdsReset();

    // The resource gate

    void ResourceSummon1x() { TrySummonResource(1); }
    void ResourceSummon10x() { TrySummonResource(10); }
    void TrySummonResource(int count);

    // The gates' dice

    static Rarity RollRarity(const std::vector<Data::GateConfigSO::RarityChance>& chances) {
        return RollFromPercent(chances).rarity;
    }
    static SlotType RollType(const std::vector<Data::GateConfigSO::TypeChance>& chances) {
        return RollFromPercent(chances).type;
    }
    static int RollInclusive(Data::AmountRange range);

    /// One of the chances, each as likely as its share of their `percent`. `roll` runs from 0 to 1.
    template <class Chance>
    static const Chance& RollFromPercent(const std::vector<Chance>& chances, float roll = Random::Value()) {
        float total = 0;
        for (const Chance& chance : chances) total += chance.percent;
        float running = 0;
        for (const Chance& chance : chances) {
            running += chance.percent;
            if (total * roll <= running) return chance;
        }
        return chances.back();
    }

private:
    static constexpr std::string_view kPrefLastClaimDayKey = "Shop_LastClaimDay";
    static constexpr std::string_view kPrefFreeUsedKey = "Shop_Gem_FreeClaimUsed";
    static constexpr std::string_view kPrefAdCountKey = "Shop_Gem_AdCountLeft";
    static constexpr std::string_view kPrefFreeEnergyKey = "Shop_Energy_FreeClaimUsed";
    static constexpr std::string_view kPrefAdsEnergyKey = "Shop_Energy_AdCountLeft";
    static constexpr int kDefaultGemAdLimit = 2, kDefaultEnergyAdLimit = 3;

    /// Where the preferences keep one currency's claims.
    struct DailyClaims {
        std::string_view freeUsedKey;
        std::string_view adsLeftKey;
        int adLimit;
    };
    static constexpr DailyClaims kGemClaims{kPrefFreeUsedKey, kPrefAdCountKey, kDefaultGemAdLimit};
    static constexpr DailyClaims kEnergyClaims{kPrefFreeEnergyKey, kPrefAdsEnergyKey, kDefaultEnergyAdLimit};

    Data::ShopData CreateFirst(const std::string& profileId) const override;
    void OnLoaded() override { CheckGateAdsReset(); }
    void OnInitialized() override { ResetDailyOffers(); }

    bool HasFree(const DailyClaims& claims);
    void UseFree(const DailyClaims& claims);
    int AdsLeft(const DailyClaims& claims);
    bool UseAd(const DailyClaims& claims);

    bool PayGems(int cost, const Persistence::SaveUnit& purchase);
};

}  // namespace Brindlecove::Managers
