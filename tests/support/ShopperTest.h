#pragma once

#include "data/Config.h"
#include "managers/CurrencyManager.h"
#include "platform/Services.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {

/// A whole game with the moves that every visit to the shop repeats.
class ShopperTest : public GameTest {
protected:
    static constexpr double kDay = 86400;

    /// Starts the game, or starts it again, and opens a page of the shop.
    void LaunchAt(const std::string& page) {
        Launch();
        Tap("Tab.Shop");
        Tap("Shop." + page);
    }

    /// Scrolls to a control of the open page and taps it.
    void Pick(const std::string& control) {
        ScrollTo("Shop.Pages", control);
        Tap(control);
    }

    void WatchAd() { driver->Wait(5.5f); }

    /// Takes every free summon of the equipment gate, which arms its refill.
    void SpendGateAdChances() {
        for (int chance = 0; chance < 3; ++chance) {
            Tap("Gate.SummonAd");
            WatchAd();
            Tap("Summon.Close", 5);
        }
    }

    /// How far the clock goes back to a day, a year and to 1970.
    static std::array<double, 3> ClockSetBacks() {
        return {kDay, 365 * kDay, static_cast<double>(Platform::Services::Get().calendar.UnixSeconds())};
    }

    void TakeReward() { Tap("Reward.Close"); }

    const Data::Config& config = Data::Config::Get();
};

}  // namespace Brindlecove::Testing
