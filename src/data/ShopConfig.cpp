/*
 * Looks up currency icons and gate rows; a currency with no entry gets a default Sprite.
 */
#include "data/ShopConfig.h"

#include "data/Lookup.h"

namespace Brindlecove::Data {

Sprite CurrencyConfigSO::GetSprite(InventoryKey key) const {
    const auto* entry = FindBy(currencySprites, &CurrencySprite::currencyType, key);
    return entry ? entry->sprite : Sprite();
}

// Levels start at 1 and rows at 0, so level 3 asks for row 2.
int GateTerms::SummonsNeededAt(int level) const { return NearestRow(summonsToNextLevel, level - 1); }

}  // namespace Brindlecove::Data
