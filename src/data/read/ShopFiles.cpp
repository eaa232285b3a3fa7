// Reads shop.json and gates.json.

#include "data/Config.h"
#include "data/ConfigReader.h"
#include "data/read/ConfigFiles.h"

namespace Brindlecove::Data {

static void Read(ConfigReader& in, CurrencyConfigSO::CurrencySprite& out) {
    in.Required(FIELDS(out.currencyType, out.sprite));
}

static void Read(ConfigReader& in, CurrencyGiven& out) { in.Required(FIELDS(out.typeGiven, out.amountGiven)); }

static void Read(ConfigReader& in, PackSO& out) {
    in.Required(FIELDS(out.icon, out.displayName, out.quantity, out.gemPrice, out.itemType));
    in.Optional(FIELDS(out.note));
}

static void Read(ConfigReader& in, GemSO& out) {
    in.Required(FIELDS(out.icon, out.displayName, out.quantity, out.price, out.iapCode));
    in.Optional(FIELDS(out.note));
}

static void Read(ConfigReader& in, BuddyBundleConfigSO& out) {
    in.Required(FIELDS(out.displayName, out.gemPrice, out.totalSeals, out.scrollReward, out.possibleSealTypes,
                       out.bundleIcon, out.bundleBackground));
    // The seals are drawn from the listed kinds, so a pack with 5 seals needs at least one kind to
    // draw from. A pack with 0 seals may leave the list empty.
    in.Check(out.totalSeals <= 0 || !out.possibleSealTypes.empty(), "possibleSealTypes",
             "must not be empty in a pack that holds seals");
}

static void Read(ConfigReader& in, EquipmentBundleConfigSO::EquipmentGiven& out) {
    in.Required(FIELDS(out.itemType, out.itemRarity));
    const auto label = in.Get<std::vector<float>>("labelPositionRotation");
    // The length has to be checked before the three values are picked out by index. A label of 12,
    // -4, 15 stands at x 12 and y -4 and is turned by 15 degrees.
    in.Check(label.size() == 3, "labelPositionRotation", "must be x, y and degrees");
    out.labelPositionRotation = {label[0], label[1], label[2]};
}

static void Read(ConfigReader& in, EquipmentBundleConfigSO& out) {
    in.Required(FIELDS(out.displayName, out.tier, out.price, out.gemsReward, out.whiteJadeReward, out.designAmount,
                       out.equipmentOffered, out.offerDayDuration, out.titleNameIcon, out.titleFrame, out.timerFrame,
                       out.bundleBackground, out.bundleIcon));
}

static void Read(ConfigReader& in, MegaBundleConfigSO& out) {
    in.Required(
        FIELDS(out.displayName, out.tier, out.price, out.currenciesOffered, out.bundleIcon, out.backgroundPack));
}

// ReadEquipment takes its design icons from the currency sprites filled here, so this reader has
// to run before it.
void ReadShop(ConfigReader& in, Config& out) {
    in.Required(FIELDS(out.currencyConfig.currencySprites, out.dailyGems, out.dailyEnergy, out.adsTokenPacks,
                       out.bossKeyPacks, out.energyPacks, out.gemPacks, out.buddyBundles, out.equipmentBundles,
                       out.megaBundles));
    in.Check(!out.equipmentBundles.empty(), "equipmentBundles", "must not be empty");
    // The number of mega bundles is fixed, whereas the equipment offer may have any number of
    // tiers from one up.
    in.Check(out.megaBundles.size() == 5, "megaBundles", "must have five tiers");
}

// Level n uses row n - 1, so with a maxLevel of 3 the rows 0 to 2 must all exist. The list may
// hold any type, which lets both gates share this check for their different tables.
static void CheckLevelRows(const ConfigReader& in, const GateTerms& gate, const auto& rows, const std::string& field) {
    in.Check(std::ssize(rows) == gate.maxLevel, field, "must have one entry for each level");
}

// Reads the part that both gates share. maxLevel has to be settled before the rows are counted
// against it. Its lower limit of 1 also keeps the clamp in ShopData::Repair valid.
static void ReadTerms(ConfigReader& in, GateTerms& out) {
    in.Required(FIELDS(out.summonsToNextLevel));
    in.Optional(FIELDS(out.maxLevel, out.cost1x, out.cost10x));
    in.Check(out.maxLevel >= 1, "maxLevel", "must be at least 1");
    CheckLevelRows(in, out, out.summonsToNextLevel, "summonsToNextLevel");
}

static void Read(ConfigReader& in, GateConfigSO::TypeChance& out) { in.Required(FIELDS(out.type, out.percent)); }

// A level is written as one number under the name of each rarity, and the rows come out in enum
// order whatever their order in the file. Renaming a Rarity value changes the key that is looked
// up.
static void Read(ConfigReader& in, GateConfigSO::LevelChances& out) {
    for (Rarity rarity : kEnumValues<Rarity>) out.rarityChances.push_back({rarity, in.Get<float>(EnumName(rarity))});
}

static void Read(ConfigReader& in, GateConfigSO& out) {
    // The shared terms come first, because the row check below compares with the maxLevel they
    // set.
    ReadTerms(in, out);
    in.Required(FIELDS(out.levelChances, out.typeChances));
    CheckLevelRows(in, out, out.levelChances, "levelChances");
    in.Check(!out.typeChances.empty(), "typeChances", "must not be empty");
}

// The two ends are kept in the order given: 5, 2 yields min 5 and max 2, which AmountRange allows.
// The length check has to precede the indexing.
static AmountRange ReadRange(ConfigReader& in, const std::string& field) {
    const auto ends = in.Get<std::vector<int>>(field);
    in.Check(ends.size() == 2, field, "must be two numbers");
    return {ends[0], ends[1]};
}

// The ranges are stored in the file under shorter names than the members they fill, so they are
// fetched one by one.
static void Read(ConfigReader& in, ResourceGateConfigSO::LevelEntry& out) {
    in.Required(FIELDS(out.scrollPercent, out.whiteJadePercent, out.sealPercent));
    out.scrollAmountRange = ReadRange(in, "scrolls");
    out.whiteJadeAmountRange = ReadRange(in, "whiteJade");
    out.sealAmountRange = ReadRange(in, "seals");
}

static void Read(ConfigReader& in, ResourceGateConfigSO& out) {
    // As with the equipment gate, maxLevel must be known before the levels are counted.
    ReadTerms(in, out);
    in.Required(FIELDS(out.levels));
    CheckLevelRows(in, out, out.levels, "levels");
}

// Each gate has its own reader for its tables, and both go through ReadTerms for price and levels.
void ReadGates(ConfigReader& in, Config& out) { in.Required(FIELDS(out.gate, out.resourceGate)); }

}  // namespace Brindlecove::Data
