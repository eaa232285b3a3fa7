#pragma once

#include <vector>

#include "data/Record.h"

namespace Brindlecove::Data {

/// How often one gem pack has been granted.
struct GemShop {
    std::string iapCode;
    int bought = 0;

    bool operator==(const GemShop&) const = default;
    static auto Fields(auto& self) { return FIELDS(self.iapCode, self.bought); }
};

/// The player's standing with the shop: the gem packs bought, and how far the two gates have grown.
/// The daily fields only date the record; the daily claims themselves are kept in the preferences.
struct ShopData : Record<ShopData> {
    static constexpr std::string_view kTypeName = "ShopData";

    std::vector<GemShop> gems;
    int dailyFreeGems = 2;
    int dailyFreeGemsCounter = dailyFreeGems;
    int dailyFreeEnergy = 4;
    int dailyFreeEnergyCounter = dailyFreeEnergy;
    std::string resetDailyFreeGemsTime;
    std::string resetDailyFreeEnergyTime;
    int gateLevel = 1;
    int summonCount = 0;
    int gateAdsChances = 3;
    /// Unix seconds; empty until the last ad chance is used for the first time.
    std::string gateAdsResetTime;
    int resourceGateLevel = 1;
    int resourceSummonCount = 0;

    ShopData();
    ShopData(const std::string& id, std::vector<GemShop> defaultGems, int freeGems, int freeEnergy,
             std::string gemsResetTime, std::string energyResetTime);

    int DailyFreeEnergyAds() const { return dailyFreeEnergy - 1; }

    bool SameState(const ShopData& other) const;
    void Repair();
    static auto Fields(auto& self) {
        return FIELDS(self.gems, self.dailyFreeGems, self.dailyFreeGemsCounter, self.dailyFreeEnergy,
                      self.dailyFreeEnergyCounter, self.resetDailyFreeGemsTime, self.resetDailyFreeEnergyTime,
                      self.gateLevel, self.summonCount, self.gateAdsChances, self.gateAdsResetTime,
                      self.resourceGateLevel, self.resourceSummonCount);
    }
    static auto ClockFields(auto& self) {
        return FIELDS(self.resetDailyFreeGemsTime, self.resetDailyFreeEnergyTime, self.gateAdsResetTime);
    }
};

}  // namespace Brindlecove::Data
