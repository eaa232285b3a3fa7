#pragma once

#include "data/CurrencyData.h"

namespace Brindlecove::Data {

/// A bare list of balances, in which order counts.
struct InventoryData : Record<InventoryData> {
    static constexpr std::string_view kTypeName = "InventoryData";

    std::vector<CurrencyEntry> Currencies;

    bool SameState(const InventoryData& other) const { return Currencies == other.Currencies; }
    void Repair() {}
    static auto Fields(auto& self) { return FIELDS(self.Currencies); }
};

}  // namespace Brindlecove::Data
