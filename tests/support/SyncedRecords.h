#pragma once

#include <array>

#include "support/GameTest.h"

namespace Brindlecove::Testing {

/// The records that the cloud keeps, by their types' names.
inline constexpr std::array kSyncedRecords{"BuddyData", "CurrencyData",      "HeroData",
                                           "ShopData",  "BuddyGameplayData", "GuardianPlayerData"};

/// The synced records as a device's saves hold them, in the cloud's form.
inline nlohmann::json SyncedRecords(const Profile& device) {
    nlohmann::json records;
    for (const char* record : kSyncedRecords) {
        records[record] = device.Save(record);
        records[record].erase("_id");
    }
    return records;
}

}  // namespace Brindlecove::Testing
