/*
 * Initializes the managers in two steps, the buddies at once and the hero and currency half a
 * second later, so the latter are not ready immediately.
 */
#include "gameplay/run/TestGameplay.h"

#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/HeroManager.h"

namespace Brindlecove::Gameplay {

void TestGameplay::StartGame() {
    Managers::BuddyManager::Instance().Initialize();
    Tween::DelayedCall(*this, 0.5f, [] {
        Managers::HeroManager::Instance().Initialize();
        Managers::CurrencyManager::Instance().Initialize();
    });
}

}  // namespace Brindlecove::Gameplay
