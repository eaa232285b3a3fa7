// Reads new-player.json.

#include "data/Config.h"
#include "data/ConfigReader.h"
#include "data/read/ConfigFiles.h"

namespace Brindlecove::Data {

static void Read(ConfigReader& in, CurrencyEntry& out) { in.Required(FIELDS(out.Key, out.Quantity)); }

// This is the same type that the ShopData record keeps in its gems, so a starting list has the
// form of a saved one.
static void Read(ConfigReader& in, GemShop& out) { in.Required(FIELDS(out.iapCode, out.bought)); }

static void Read(ConfigReader& in, HeroItem& out) {
    in.Required(FIELDS(out.ItemId, out.Rarity));
    // The slot is worked out from the item itself, so this can be asked only once ItemId is
    // filled. An id that leads to no slot is refused here.
    in.Check(out.Slot().has_value(), "ItemId", "must name a slot");
}

// The buddy is optional, while the kind of evolution, the ability index and the level have to be
// given.
static void Read(ConfigReader& in, EvoChoice& out) {
    in.Required(FIELDS(out.evoType, out.abilitiesIndex, out.level));
    in.Optional(FIELDS(out.buddyId));
}

static void Read(ConfigReader& in, DataBuddyGameplay& out) {
    in.Required(FIELDS(out.name, out.levelAtk, out.levelHp));
    in.Optional(FIELDS(out.evoChoice));
}

static void Read(ConfigReader& in, Episode& out) { in.Required(FIELDS(out.chestCount, out.beaten)); }

static void Read(ConfigReader& in, DefaultCurrencyDataSO& out) { in.Required(FIELDS(out.DefaultCurrencies)); }

// The two daily amounts must be in the file; the gem packs and the gate's ad chances may be left
// out.
static void Read(ConfigReader& in, DefaultShopDataSO& out) {
    in.Required(FIELDS(out.dailyFreeGems, out.dailyFreeEnergy));
    in.Optional(FIELDS(out.defaultGems, out.defaultGateAdsChances));
}

static void Read(ConfigReader& in, DefaultBuddyDataSO& out) { in.Optional(FIELDS(out.DefaultDeck)); }

static void Read(ConfigReader& in, DefaultBuddyGameplaySO& out) {
    in.Required(FIELDS(out.chiGameplay, out.chiGuardian));
    in.Optional(FIELDS(out.Buddies, out.GuardianBuddies, out.Episodes));
}

static void Read(ConfigReader& in, DefaultHeroDataSO& out) {
    in.Optional(FIELDS(out.DefaultSlotRarity, out.DefaultSlotLevel, out.DefaultOwnedItems, out.DefaultPouchLevel));
    // Levels count from 1. These two fields may be missing from the file, and the checks then
    // apply to the defaults.
    in.Check(out.DefaultSlotLevel >= 1, "DefaultSlotLevel", "must be at least 1");
    in.Check(out.DefaultPouchLevel >= 1, "DefaultPouchLevel", "must be at least 1");
}

void ReadNewPlayer(ConfigReader& in, Config& out) {
    in.Required(
        FIELDS(out.defaultCurrency, out.defaultShop, out.defaultBuddies, out.defaultBuddyGameplay, out.defaultHero));
    // A new player's list of buddies needs at least one entry, though a deck within it may be left
    // out.
    in.Check(!out.defaultBuddies.empty(), "defaultBuddies", "must not be empty");
}

}  // namespace Brindlecove::Data
