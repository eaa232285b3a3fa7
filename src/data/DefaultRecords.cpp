/*
 * Turns the starting values into first records, copying the lists so that the defaults stay as
 * they are for the next record. An empty save id gives way to a fixed name for every record but
 * the shop's, which gets the id as it is.
 */
#include "data/DefaultRecords.h"

#include "core/TimeUtil.h"
#include "data/Lookup.h"

namespace Brindlecove::Data {

namespace {

std::string IdOr(const std::string& saveId, const char* fallback) { return saveId.empty() ? fallback : saveId; }

}  // namespace

CurrencyData DefaultCurrencyDataSO::CreateDefault(const std::string& saveId) const {
    return {IdOr(saveId, "Default"), DefaultCurrencies};
}

int DefaultCurrencyDataSO::GetDefaultQuantity(InventoryKey key) const {
    const CurrencyEntry* entry = FindBy(DefaultCurrencies, &CurrencyEntry::Key, key);
    return entry ? entry->Quantity : 0;
}

ShopData DefaultShopDataSO::CreateDefault(const std::string& saveId) const {
    // Taken once, so that both times agree even if midnight passes during the call.
    const std::string midnight = Core::TimeUtil::NextMidnightText();
    ShopData data(saveId, defaultGems, dailyFreeGems, dailyFreeEnergy, midnight, midnight);
    // The constructor doesn't take this value, so it is set afterwards.
    data.gateAdsChances = defaultGateAdsChances;
    return data;
}

BuddyData DefaultBuddyDataSO::CreateDefault(const std::string& saveId) const {
    return {IdOr(saveId, "DefaultBuddyData"), BuddyCount, DefaultDeck};
}

BuddyGameplayData DefaultBuddyGameplaySO::CreateDefault(const std::string& saveId) const {
    return {IdOr(saveId, "DefaultBuddyGameplay"), Buddies, GuardianBuddies, chiGameplay, chiGuardian, Episodes};
}

HeroData DefaultHeroDataSO::CreateDefault(const std::string& saveId) const {
    // The parentheses make SlotCount equal slots, each with the default rarity and level.
    const std::vector<HeroSlotData> slots(SlotCount, {DefaultSlotRarity, DefaultSlotLevel});
    return {IdOr(saveId, "DefaultHeroData"), slots, DefaultOwnedItems, DefaultPouchLevel};
}

}  // namespace Brindlecove::Data
