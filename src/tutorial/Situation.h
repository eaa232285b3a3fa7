#pragma once

#include <optional>

#include "data/GlobalEnum.h"

/// What the steps ask about the player's game, so that they point at what is really there.
namespace Brindlecove::Tutorial::Situation {

bool IsOnTab(MenuTab tab);
bool IsPreparing();
bool IsFighting();
bool HasBossKey();

/// The card that holds that buddy, or else the foremost that holds any.
std::optional<int> CardToRaise(BuddyId preferred);
/// The foremost card with nobody on it.
std::optional<int> EmptyCard();
/// Where in the deck a buddy is. `None` finds an empty place.
std::optional<int> DeckPlaceOf(BuddyId buddy);

bool IsHired(BuddyId buddy);
/// It is in the deck and not yet on the field, and there are a card and coins for it.
bool CanHire(BuddyId buddy);
/// It has joined the journey and is not in the deck, which has room for it.
bool CanAddToDeck(BuddyId buddy);

}  // namespace Brindlecove::Tutorial::Situation
