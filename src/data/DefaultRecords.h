/*
 * Holds the starting values as plain data, each group with a const CreateDefault that copies them
 * into a new record under the given save id. Config keeps one group per record type, or a list of
 * them for the buddies.
 */
#pragma once

#include "data/BuddyData.h"
#include "data/BuddyGameplayData.h"
#include "data/CurrencyData.h"
#include "data/HeroData.h"
#include "data/ShopData.h"

namespace Brindlecove::Data {

// What a new player starts with (assets/config/new-player.json). Each builds the first record of its domain.

struct DefaultCurrencyDataSO {
    std::vector<CurrencyEntry> DefaultCurrencies;

    CurrencyData CreateDefault(const std::string& saveId) const;
    // The starting amount without building a record, 0 for a currency that isn't listed.
    int GetDefaultQuantity(InventoryKey key) const;
};

struct DefaultShopDataSO {
    std::vector<GemShop> defaultGems;
    int dailyFreeGems = 0;
    int dailyFreeEnergy = 0;
    int defaultGateAdsChances = 3;

    ShopData CreateDefault(const std::string& saveId) const;
};

struct DefaultBuddyDataSO {
    // A constant, not a setting: it decides how many levels a first record holds.
    static constexpr int BuddyCount = kBuddyCount;

    // The length matters beyond new players: BuddyData::Fit replaces a stored deck whose size
    // differs from the configured one. None keeps a place without a buddy.
    std::vector<BuddyId> DefaultDeck{BuddyId::Pig, BuddyId::Rooster, BuddyId::None, BuddyId::None};

    BuddyData CreateDefault(const std::string& saveId) const;
};

struct DefaultBuddyGameplaySO {
    std::vector<DataBuddyGameplay> Buddies;
    std::vector<DataBuddyGameplay> GuardianBuddies;
    int chiGameplay = 0;
    int chiGuardian = 0;
    std::vector<Episode> Episodes;

    BuddyGameplayData CreateDefault(const std::string& saveId) const;
};

struct DefaultHeroDataSO {
    // Follows the enumeration, so a new slot type gets its slot without a change here.
    static constexpr int SlotCount = kEnumCount<SlotType>;

    Rarity DefaultSlotRarity = Rarity::Common;
    int DefaultSlotLevel = 1;
    std::vector<HeroItem> DefaultOwnedItems;
    int DefaultPouchLevel = 1;

    HeroData CreateDefault(const std::string& saveId) const;
};

}  // namespace Brindlecove::Data
