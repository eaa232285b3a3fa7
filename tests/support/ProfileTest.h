#pragma once

#include "data/Config.h"
#include "managers/AnalyticsManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GeneralManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "managers/ShopManager.h"
#include "support/Launch.h"
#include "support/ScratchFolder.h"
#include "support/WorldTest.h"

namespace Brindlecove::Testing {

/// A new player's seven managers on a scratch data folder, with no scenes, at noon on 15 January 2027.
class ProfileTest : public testing::Test {
protected:
    ProfileTest() { Restart(); }

    /// Ends the game and starts it again, so many hours after the first start.
    void Restart(double hoursLater = 0) {
        launch.reset();
        launch.emplace(Platform::Options{.dataDir = folder.Path()});
        PassHours(hoursLater);
        [](auto&... managers) { (managers.Initialize(), ...); }(Currency(), Shop(), Buddies(), Guardians(), RunState(),
                                                                Hero(), General());
    }

    void PassHours(double hours) { launch->services.calendar.Advance(hours * 3600); }

    static Managers::CurrencyManager& Currency() { return Managers::CurrencyManager::Instance(); }
    static Managers::ShopManager& Shop() { return Managers::ShopManager::Instance(); }
    static Managers::BuddyManager& Buddies() { return Managers::BuddyManager::Instance(); }
    static Managers::GuardianManager& Guardians() { return Managers::GuardianManager::Instance(); }
    static Managers::BuddyGameplayManager& RunState() { return Managers::BuddyGameplayManager::Instance(); }
    static Managers::HeroManager& Hero() { return Managers::HeroManager::Instance(); }
    static Managers::GeneralManager& General() { return Managers::GeneralManager::Instance(); }

    static void SetBalance(InventoryKey key, int balance) {
        Currency().AddCurrency(key, balance - Currency().GetBalance(key));
    }

    /// The path of a manager's save, from the data folder.
    template <class Manager>
    static std::string SaveOf(const Manager& manager) {
        return fmt::format("Saves/{}/{}.json", manager.Data().TypeName(), Manager::kProfileId);
    }

    const Data::Config& config = Data::Config::Get();
    LogCapture log;
    ScratchFolder folder;
    std::optional<Launch> launch;
};

}  // namespace Brindlecove::Testing
