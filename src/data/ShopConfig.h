#pragma once

#include <glm/vec3.hpp>

#include "data/GlobalEnum.h"
#include "data/Pictures.h"

namespace Brindlecove::Data {

// What the shop offers (assets/config/shop.json) and what its two gates yield (gates.json).

/// The icon of each currency.
struct CurrencyConfigSO {
    struct CurrencySprite {
        InventoryKey currencyType{};
        Sprite sprite;
    };

    std::vector<CurrencySprite> currencySprites;

    Sprite GetSprite(InventoryKey key) const;
};

/// One reward line of an offer.
struct CurrencyGiven {
    InventoryKey typeGiven{};
    int amountGiven = 0;
};

/// What the gates share: a price in gems, and a level that rises with use.
struct GateTerms {
    int maxLevel = 10;
    /// Entry 0 leads from level 1 to 2. There is one for every level, the last included.
    std::vector<int> summonsToNextLevel;
    int cost1x = 100;
    int cost10x = 900;

    int CostOf(int summons) const { return summons == 10 ? cost10x : summons * cost1x; }
    int SummonsNeededAt(int level) const;
};

/// The gate that turns gems into equipment. Its percentages are weights: only their proportions count.
struct GateConfigSO : GateTerms {
    struct RarityChance {
        Rarity rarity{};
        float percent = 0;
    };

    struct LevelChances {
        std::vector<RarityChance> rarityChances;
    };

    struct TypeChance {
        SlotType type{};
        float percent = 0;
    };

    std::vector<LevelChances> levelChances;
    std::vector<TypeChance> typeChances;
};

/// Both ends included, in either order.
struct AmountRange {
    int min = 0;
    int max = 0;
};

/// The gate that turns gems into scrolls, white jade and seals. Seals take what the other two leave of 100 percent.
struct ResourceGateConfigSO : GateTerms {
    struct LevelEntry {
        float scrollPercent = 0;
        float whiteJadePercent = 0;
        float sealPercent = 0;
        AmountRange scrollAmountRange;
        AmountRange whiteJadeAmountRange;
        AmountRange sealAmountRange;
    };

    std::vector<LevelEntry> levels;
};

/// A pack of one currency, bought with gems.
struct PackSO {
    Sprite icon;
    std::string displayName;
    int quantity = 0;
    int gemPrice = 0;
    std::string note;
    InventoryKey itemType{};
};

/// A pack of gems.
struct GemSO {
    Sprite icon;
    std::string displayName;
    int quantity = 0;
    int price = 0;
    std::string note;
    /// Under this code the shop record counts its purchases.
    std::string iapCode;
};

struct BundleConfigSO {
    std::string displayName;
};

/// Scrolls, and seals of kinds drawn by chance.
struct BuddyBundleConfigSO : BundleConfigSO {
    int gemPrice = 0;
    int totalSeals = 0;
    CurrencyGiven scrollReward;
    std::vector<InventoryKey> possibleSealTypes;
    Sprite bundleIcon;
    Sprite bundleBackground;
};

/// One tier of the timed equipment offer.
struct EquipmentBundleConfigSO : BundleConfigSO {
    struct EquipmentGiven {
        SlotType itemType{};
        Rarity itemRarity{};
        /// Where its label stands, and in z by how many degrees it is turned.
        glm::vec3 labelPositionRotation{};
    };

    int tier = 0;
    /// What the store asks, like a gem pack's price.
    int price = 0;
    CurrencyGiven gemsReward;
    CurrencyGiven whiteJadeReward;
    int designAmount = 0;
    std::vector<EquipmentGiven> equipmentOffered;
    int offerDayDuration = 0;
    Sprite titleNameIcon;
    Sprite titleFrame;
    Sprite timerFrame;
    Sprite bundleBackground;
    Sprite bundleIcon;
};

/// One tier of the five-currency offer.
struct MegaBundleConfigSO : BundleConfigSO {
    int tier = 0;
    /// What the store asks, like a gem pack's price.
    int price = 0;
    std::vector<CurrencyGiven> currenciesOffered;
    Sprite bundleIcon;
    Sprite backgroundPack;
};

}  // namespace Brindlecove::Data
