/*
 * Creates, reads and mends the player's balances; Fit drops entries, while Repair only corrects
 * quantities.
 */
#include "data/CurrencyData.h"

#include "core/TimeUtil.h"
#include "data/Lookup.h"

namespace Brindlecove::Data {

// The first free key is due at the midnight after the record is made.
CurrencyData::CurrencyData(std::string id, std::vector<CurrencyEntry> defaultEntries)
    : Record(std::move(id)), Currencies(std::move(defaultEntries)), freeKeyTime(Core::TimeUtil::NextMidnightText()) {}

int CurrencyData::GetBalance(InventoryKey key) const {
    const CurrencyEntry* entry = FindBy(Currencies, &CurrencyEntry::Key, key);
    return entry ? entry->Quantity : 0;
}

// freeKeyTime is left out, so a different due time alone is no difference.
bool CurrencyData::SameState(const CurrencyData& other) const { return AllOccurIn(Currencies, other.Currencies); }

// This also removes entries still at the default key of -1.
void CurrencyData::Fit() {
    std::erase_if(Currencies, [](const CurrencyEntry& entry) { return !IsDefined(entry.Key); });
}

void CurrencyData::Repair() {
    for (CurrencyEntry& entry : Currencies) entry.Quantity = std::max(entry.Quantity, 0);
}

}  // namespace Brindlecove::Data
