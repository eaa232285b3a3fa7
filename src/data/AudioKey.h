#pragma once

#include "data/Reflection.h"

namespace Brindlecove {
inline namespace GlobalEnum {

/// What a screen asks the sound-effect library for. No save holds one.
NAMED_ENUM(AudioKey, None, ButtonClick, GemPurchased, CurrencyAdded, CurrencyPurchased, MegaBundlePurchased,
           PopUpSummonBig, PopUpSummonSmall, StartSummon, EndSummon, ProgressSummon, PopUpClose, PopUpNegative,
           PopUpPositive, ConfirmNegative, ConfirmPositive, UpgradeOnce, UpgradeMax, BuddiesPack, ButtonBack,
           MenuSwipeDown, MenuSwipeUp)

}  // namespace GlobalEnum
}  // namespace Brindlecove
