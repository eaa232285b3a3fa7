#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "data/Record.h"

namespace Brindlecove::Data {

struct CurrencyEntry {
    /// No currency at all until one is given, so that an unreadable entry is not taken for gems.
    InventoryKey Key{-1};
    int Quantity = 0;

    bool operator==(const CurrencyEntry&) const = default;
    static auto Fields(auto& self) { return FIELDS(self.Key, self.Quantity); }
};

/// The player's purse: one balance for each currency, and when the next free boss key is due.
struct CurrencyData : Record<CurrencyData> {
    static constexpr std::string_view kTypeName = "CurrencyData";

    std::vector<CurrencyEntry> Currencies;
    /// Local time, as `Calendar::Format` writes it.
    std::string freeKeyTime;

    CurrencyData() = default;
    CurrencyData(std::string id, std::vector<CurrencyEntry> defaultEntries);

    /// The quantity of the first entry with that key, 0 without one.
    int GetBalance(InventoryKey key) const;

    bool SameState(const CurrencyData& other) const;
    void Fit();
    void Repair();
    static auto Fields(auto& self) { return FIELDS(self.Currencies, self.freeKeyTime); }
    static auto ClockFields(auto& self) { return FIELDS(self.freeKeyTime); }
};

}  // namespace Brindlecove::Data
