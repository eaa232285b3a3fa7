/*
 * Answers questions about the running game by reading the managers and the battle's cards afresh
 * on each call, and keeps no state of its own. The questions about cards come down to one search,
 * FindCard, and hiring combines it with the deck and the coin balance. A place that is not found
 * comes back as an empty optional, because index 0 is a valid answer.
 */
#include "tutorial/Situation.h"

#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "ui/buddy/Roster.h"
#include "ui/footer/NavBarManager.h"
#include "ui/guardian/GuardianUI.h"

namespace Brindlecove::Tutorial::Situation {
namespace {

using Gameplay::UIManager;

int Balance(InventoryKey key) { return Managers::CurrencyManager::Instance().GetBalance(key); }

/// The foremost card whose buddy, or `None`, passes the test.
std::optional<int> FindCard(const std::function<bool(BuddyId)>& passes) {
    const auto& cards = UIManager::Instance().GetBuddiesCard();
    // Goes from the last index down: if cards 1 and 3 are empty, EmptyCard gives 3. The cast to
    // int lets an empty list start at -1 and skip the loop.
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
        const Gameplay::Players* buddy = cards[i]->GetCurrentBuddy();
        if (passes(buddy ? buddy->GetBuddyId() : BuddyId::None)) return i;
    }
    return std::nullopt;
}

std::optional<int> CardOf(BuddyId buddy) {
    return FindCard([buddy](BuddyId held) { return held == buddy; });
}

}  // namespace

bool IsOnTab(MenuTab tab) { return World::Get().Find<UI::NavBarManager>()->currentMenuTab == tab; }

bool IsPreparing() { return UIManager::Instance().IsPreparing(); }

bool IsFighting() { return Gameplay::GameManager::Instance().isStart; }

bool HasBossKey() { return Balance(InventoryKey::BossKey) >= UI::GuardianUI::kKeyCost; }

std::optional<int> CardToRaise(BuddyId preferred) {
    // A hired favourite wins even if another buddy's card is further forward.
    return IsHired(preferred) ? CardOf(preferred) : FindCard([](BuddyId held) { return held != BuddyId::None; });
}

std::optional<int> EmptyCard() { return CardOf(BuddyId::None); }

std::optional<int> DeckPlaceOf(BuddyId buddy) {
    const auto& deck = Managers::BuddyManager::Instance().Data().CurrentDeck;
    for (int i = 0; i < std::ssize(deck); ++i)
        if (deck[i].Id == buddy) return i;
    return std::nullopt;
}

bool IsHired(BuddyId buddy) { return CardOf(buddy).has_value(); }

bool CanHire(BuddyId buddy) {
    const auto coins = static_cast<float>(Balance(UIManager::Instance().CoinKey()));
    return DeckPlaceOf(buddy) && !IsHired(buddy) && EmptyCard() && coins >= UI::CharacterOf(buddy).hireCost;
}

bool CanAddToDeck(BuddyId buddy) { return !UI::IsLocked(buddy) && !DeckPlaceOf(buddy) && DeckPlaceOf(BuddyId::None); }

}  // namespace Brindlecove::Tutorial::Situation
