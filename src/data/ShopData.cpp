/*
 * Creates the shop record and pulls its gate levels and counts back into range, taking the upper
 * limits from the shared Config.
 */
#include "data/ShopData.h"

#include "core/TimeUtil.h"
#include "data/Config.h"

namespace Brindlecove::Data {

// The energy text copies the gems text, so both name the same midnight. That needs
// resetDailyFreeGemsTime to stay declared first, since members are initialised in declaration
// order.
ShopData::ShopData()
    : resetDailyFreeGemsTime(Core::TimeUtil::NextMidnightText()), resetDailyFreeEnergyTime(resetDailyFreeGemsTime) {}

// The two counters are not listed here: their default initialisers copy the daily amounts, so a
// freeGems of 3 also starts dailyFreeGemsCounter at 3.
ShopData::ShopData(const std::string& id, std::vector<GemShop> defaultGems, int freeGems, int freeEnergy,
                   std::string gemsResetTime, std::string energyResetTime)
    : Record(id.empty() ? "Default" : id),
      gems(std::move(defaultGems)),
      dailyFreeGems(freeGems),
      dailyFreeEnergy(freeEnergy),
      resetDailyFreeGemsTime(std::move(gemsResetTime)),
      resetDailyFreeEnergyTime(std::move(energyResetTime)) {}

bool ShopData::SameState(const ShopData& other) const {
    return gems == other.gems && dailyFreeGems == other.dailyFreeGems && dailyFreeEnergy == other.dailyFreeEnergy &&
           resetDailyFreeGemsTime == other.resetDailyFreeGemsTime &&
           resetDailyFreeEnergyTime == other.resetDailyFreeEnergyTime;
}

// A gate level of 0 becomes 1, and one above maxLevel drops to maxLevel. The clamp needs an upper
// limit of at least 1, which ReadTerms checks for both gates.
void ShopData::Repair() {
    const Config& config = Config::Get();
    gateLevel = std::clamp(gateLevel, 1, config.gate.maxLevel);
    resourceGateLevel = std::clamp(resourceGateLevel, 1, config.resourceGate.maxLevel);
    for (int* count : {&dailyFreeEnergy, &summonCount, &resourceSummonCount, &gateAdsChances})
        *count = std::max(*count, 0);
}

}  // namespace Brindlecove::Data
