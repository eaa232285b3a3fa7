// The two summoning gates of `ShopManager`.

#include "core/Logger.h"
#include "core/Rounding.h"
#include "core/TimeUtil.h"
#include "core/WhileAlive.h"
#include "data/Config.h"
#include "data/Lookup.h"
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "managers/CurrencyManager.h"
#include "managers/HeroManager.h"
#include "managers/ShopManager.h"
#include "platform/Services.h"

namespace Brindlecove::Managers {

using namespace Data;
namespace TimeUtil = Core::TimeUtil;

namespace {

constexpr const char* kAdType = "summon-ads";

// Written as text because `CheckGateAdsReset` reads the time back from the record with
// `ParseUnixSeconds`.
std::string NextMidnightUnixText() { return std::to_string(TimeUtil::ToUnixSeconds(TimeUtil::NextMidnight())); }

/// A gate gains at most one level at a time, even when what is left over would cover the next.
void CountSummons(const GateTerms& gate, int summons, int& level, int& count) {
    // At the top level nothing is taken off the count any more, so it grows with every summon; the
    // saturating sum stops it at the limit of `int` instead of wrapping round.
    count = Core::SaturatingAdd(count, summons);
    const int need = gate.SummonsNeededAt(level);
    // What is left over carries on to the next level. With 100 needed, 95 counted and 10 more
    // summoned, the level rises by one and 5 stay counted.
    if (count < need || level >= gate.maxLevel) return;
    ++level;
    count -= need;
}

/// Rolls one resource summon, credits it, and adds it to the totals.
void SummonResource(const ResourceGateConfigSO::LevelEntry& odds, std::map<InventoryKey, int>& totals) {
    const auto grant = [&](InventoryKey key, int amount) {
        totals[key] += amount;
        CurrencyManager::Instance().AddCurrency(key, amount);
    };
    // The three outcomes share one roll, and seals take whatever the first two leave. With 40
    // percent for scrolls and 35 for white jade, a roll of 60 is past the scrolls but below 75, so
    // it gives white jade; from 75 on it gives seals.
    const float roll = Random::Value() * 100;
    if (roll < odds.scrollPercent) {
        grant(InventoryKey::Scroll, ShopManager::RollInclusive(odds.scrollAmountRange));
    } else if (roll < odds.scrollPercent + odds.whiteJadePercent) {
        grant(InventoryKey::WhiteJade, ShopManager::RollInclusive(odds.whiteJadeAmountRange));
    } else {
        // Each seal picks its kind anew, so an amount of 3 may bring up to three different kinds.
        // An amount of zero grants nothing.
        for (int seals = ShopManager::RollInclusive(odds.sealAmountRange); seals > 0; --seals)
            grant(Random::Pick(kSealKeys), 1);
    }
}

}  // namespace

void ShopManager::AdSummon() {
    // Comes first, so that a refill that is due is counted before the chances are looked at.
    CheckGateAdsReset();
    if (Data().gateAdsChances <= 0) return Core::Logger::Log("No ad chances left.");

    // Not saved here: the spent chance reaches the file with the record's next save.
    if (--Data().gateAdsChances == 0) Data().gateAdsResetTime = NextMidnightUnixText();
    AdManager::Instance().ShowRewarded(Core::WhileAlive(*this, &ShopManager::TryAd));
    AnalyticsManager::Instance().LogRequestAd(kAdType);
}

// Called with the ad's outcome. The chance was spent when the ad was asked for, and a failed ad
// brings neither items nor a completion event.
void ShopManager::TryAd(bool success) {
    if (!success) return;
    Summon3x();
    AnalyticsManager::Instance().LogCompleteAd(kAdType);
}

void ShopManager::Summon3x() {
    // The spent ad chance is saved with the items it brings.
    const Persistence::SaveUnit purchase;
    Save();
    TrySummon(3, true);
}

void ShopManager::TrySummon(int count, bool useAds) {
    const GateConfigSO& gate = Config::Get().gate;
    const Persistence::SaveUnit purchase;
    // An ad summon costs 0, which `PayGems` lets through without touching the balance.
    if (!PayGems(useAds ? 0 : gate.CostOf(count), purchase)) return Core::Logger::Log("Not enough Gems.");

    // Levels count from 1 and rows from 0, so level 1 asks for row 0.
    const auto& rarityChances = NearestRow(gate.levelChances, Data().gateLevel - 1).rarityChances;
    std::vector<HeroItem> items;
    for (int i = 0; i < count; ++i) {
        const Rarity rarity = RollRarity(rarityChances);
        items.push_back(HeroItem::Of(RollType(gate.typeChances), rarity));
        HeroManager::Instance().AddItem(items.back());
    }

    // Counted only after the rolls: a batch that raises the level is still rolled wholly with the
    // odds of the level it began at.
    CountSummons(gate, count, Data().gateLevel, Data().summonCount);
    Save();
    OnGateProgressChanged(Data().gateLevel, Data().summonCount);
    OnGateSummoned(items);
    AnalyticsManager::Instance().LogGateSummon(std::to_string(count));
}

void ShopManager::CheckGateAdsReset() {
    // No time is set until the chances have run out or been refilled once, and until then there is
    // nothing to wait for.
    if (Data().gateAdsResetTime.empty()) return;
    // A time that cannot be read counts as passed, or the chances would never come back.
    auto due = TimeUtil::ParseUnixSeconds(Data().gateAdsResetTime);
    // No refill is due beyond the coming midnight.
    if (due)
        due = TimeUtil::WithinReach(*due, TimeUtil::ToUnixSeconds(TimeUtil::NextMidnight()), "GateAdsResetStandIn");
    // The due second itself still waits; the refill comes with the first second after it.
    if (due && Platform::Services::Get().calendar.UnixSeconds() <= *due) return;

    Data().gateAdsChances = Config::Get().defaultShop.defaultGateAdsChances;
    // Moves the wait on to the coming midnight. With the old time left in place, every call would
    // fill the chances up again.
    Data().gateAdsResetTime = NextMidnightUnixText();
    Save();
    OnGateProgressChanged(Data().gateLevel, Data().summonCount);
}

void ShopManager::TrySummonResource(int count) {
    const ResourceGateConfigSO& gate = Config::Get().resourceGate;
    const Persistence::SaveUnit purchase;
    // Nothing has been rolled or counted yet, so a refusal leaves the record as it was; `PayGems`
    // has already announced the shortfall.
    if (!PayGems(gate.CostOf(count), purchase)) return;

    std::map<InventoryKey, int> totals;
    for (int i = 0; i < count; ++i) SummonResource(NearestRow(gate.levels, Data().resourceGateLevel - 1), totals);

    CountSummons(gate, count, Data().resourceGateLevel, Data().resourceSummonCount);
    Save();
    OnResourceGateProgressChanged(Data().resourceGateLevel, Data().resourceSummonCount);

    using enum InventoryKey;
    std::vector<ResourceReward> rewards;
    // The rewards are listed in this fixed order, whatever the order of the rolls. Asking `totals`
    // for a kind that never came up adds it with 0, and the check below leaves it out.
    for (InventoryKey key : {Scroll, WhiteJade, SealFortitude, SealJoy, SealCreativity, SealPeace}) {
        if (totals[key] > 0) rewards.push_back({key, totals[key]});
    }
    OnResourceGateSummoned(rewards);
    AnalyticsManager::Instance().LogGateSummon(fmt::format("resource_{}", count));
}

// Bounds given the wrong way round are put in order, so a range of 5 to 2 rolls from 2 to 5.
int ShopManager::RollInclusive(AmountRange range) {
    return Random::Between(std::min(range.min, range.max), std::max(range.min, range.max));
}

bool ShopManager::PayGems(int cost, const Persistence::SaveUnit& purchase) {
    if (cost <= 0) return true;
    auto& currency = CurrencyManager::Instance();
    if (currency.SpendCurrency(InventoryKey::Gems, cost, purchase)) return true;
    // The event carries the missing amount, not the price: at a cost of 300 and a balance of 120
    // it reports 180. The subtraction is done in `double`, where it cannot overflow an `int`.
    NotEnoughGemsSummon(Core::TruncateToInt(static_cast<double>(cost) - currency.GetBalance(InventoryKey::Gems)));
    return false;
}

}  // namespace Brindlecove::Managers
