#pragma once

#include "data/CurrencyData.h"

namespace Brindlecove::Data {

/// A snapshot of balances under a name. It is no part of the profile and never goes to the cloud.
struct GameData {
    std::string Name;
    std::vector<CurrencyEntry> Currencies;
};

}  // namespace Brindlecove::Data
