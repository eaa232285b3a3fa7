/*
 * Passes a tap on to the tab's manager, naming the card by its buddy's index.
 */
#include "ui/buddy/BuddyCardView.h"

#include "ui/buddy/BuddyDisplayManager.h"

namespace Brindlecove::UI {

void BuddyCardView::OnSelect() { buddyDisplayManager->SelectCard(CardIndex()); }

}  // namespace Brindlecove::UI
