/*
 * Prices the step up from a level, compares prices with the balances and pays them.
 * AffordableLevels adds up the prices of successive levels without spending anything, and its
 * total is itself a price that Pay can take. A currency must appear only once in a price, because
 * each part is compared with the whole balance on its own.
 */
#include "ui/common/UpgradePrice.h"

#include "data/Config.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::UI {

using namespace Managers;
using Data::Config;

UpgradePrice UpgradePrice::OfSlot(SlotType slot, int level) {
    return {{{DesignKeyOf(slot), StatHandler::CalculateUpgradeCost(level, Config::Get().designCost)},
             {InventoryKey::WhiteJade, StatHandler::CalculateUpgradeCost(level, Config::Get().jadeCost)}}};
}

UpgradePrice UpgradePrice::OfPouch(int level) {
    return {{{InventoryKey::Gems, StatHandler::CalculateUpgradeCost(level, Config::Get().pouchGemCost)}}};
}

UpgradePrice UpgradePrice::OfBuddy(BuddyId buddy, int level) {
    const auto& costs = Config::Get().buddyLevelUpCost;
    // The seal follows the buddy's role, so buddies who share a role draw on the same seals.
    const InventoryKey seal = kSealKeys[EnumIndex(BuddyManager::GetDefaultCharacterData(buddy)->buddyRole)];
    return {{{InventoryKey::Gems, StatHandler::CalculateBuddyGemCost(level, costs)},
             {seal, StatHandler::CalculateBuddySealCost(level, costs)},
             {InventoryKey::Scroll, StatHandler::CalculateBuddyScrollCost(level, costs)}}};
}

bool UpgradePrice::IsAffordable() const {
    return std::ranges::all_of(
        parts, [](const Part& part) { return CurrencyManager::Instance().GetBalance(part.currency) >= part.amount; });
}

bool UpgradePrice::Pay(const Persistence::SaveUnit& purchase) const {
    // Every part is checked before the first is spent, so a price that falls short takes nothing.
    if (!IsAffordable()) return false;
    for (const Part& part : parts) CurrencyManager::Instance().SpendCurrency(part.currency, part.amount, purchase);
    return true;
}

// With level prices of 10, 20 and 30 and a balance of 40, the totals 10 and 30 pass and 60 does
// not, so the run has count 2 and total 30.
LevelRun AffordableLevels(int level, const std::function<UpgradePrice(int level)>& priceAt, int most) {
    LevelRun run;
    // At the highest stored level nothing is left to climb, so the run stays empty and its total
    // has no parts.
    for (most = std::min(most, Data::kMaxStoredLevel - level); run.count < most; ++run.count) {
        UpgradePrice total = priceAt(level + run.count);
        // Parts are matched by position, so priceAt must list the same currencies in the same
        // order at every level. On the first pass there is nothing to add yet.
        for (std::size_t i = 0; i < run.total.parts.size(); ++i) {
            const int soFar = run.total.parts[i].amount;
            // Tested before adding, since signed overflow is undefined. The run keeps the last
            // total that fitted.
            if (total.parts[i].amount > std::numeric_limits<int>::max() - soFar) return run;
            total.parts[i].amount += soFar;
        }
        if (!total.IsAffordable()) break;
        run.total = std::move(total);
    }
    return run;
}

}  // namespace Brindlecove::UI
