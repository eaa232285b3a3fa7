/*
 * Buys the shop's equipment and mega bundles through a store sheet and moves the calendar to check
 * when an offer appears, waits or ends. Waits are probed from both sides: a check shortly before
 * the deadline finds nothing, and one after the remaining seconds finds the next offer. Some tests
 * stay in the running game and re-enter the shop, others launch again, so the dates must hold in
 * memory and in the stored preferences alike.
 */
#include "support/ShopperTest.h"
#include "ui/shop/bundles/EquipmentBundleCard.h"

namespace Brindlecove::Testing {
namespace {

using enum InventoryKey;
using testing::Contains;

class BundlesTest : public ShopperTest {
protected:
    // Starting without gems lets a balance be compared directly with the sum of the rewards so
    // far.
    BundlesTest() { profile.SetBalance(Gems, 0); }

    // Leaving the shop and entering it again lets it judge its offers by the moved clock. Negative
    // seconds set the clock back.
    void ComeBackAfter(double seconds) {
        driver->MoveCalendar(seconds);
        Tap("Tab.Battle");
        Tap("Tab.Shop");
    }
};

TEST_F(BundlesTest, TheEquipmentBundleWalksItsTiersThreeDaysApartAndThenEnds) {
    LaunchAt("Specials");
    int gems = 0;
    std::size_t items = 0;
    for (const auto& bundle : config.equipmentBundles) {
        Tap("Specials.Bundle", 4);
        Inspect(fmt::format("bundle-{}", bundle.tier));
        EXPECT_TRUE(Shows(fmt::format("TIER {}", bundle.tier)));
        Tap("Bundle.Buy");
        // Closing the store's sheet is a refusal: the gems stay at the total of the earlier tiers,
        // and the bundle can still be bought.
        Tap("Store.Close");
        EXPECT_EQ(Balance(Gems), gems);

        // Taps that slip in before the store's sheet is up, and while the popup closes.
        auto& card = *World::Get().Find<UI::EquipmentBundleCard>();
        card.Purchase();
        card.Purchase();
        Tap("Store.Confirm", 0.1f);
        card.Purchase();
        TakeReward();
        TakeReward();
        EXPECT_FALSE(IsReachable("Store.Confirm"));
        // The addition inside the check keeps a running total: rewards of 100 and then 200 would
        // be expected as 100 and then 300. The item count below works the same way.
        EXPECT_EQ(Balance(Gems), gems += bundle.gemsReward.amountGiven);
        EXPECT_EQ(profile.Save("HeroData")["OwnedItems"].size(), items += bundle.equipmentOffered.size());

        // One minute short of three days the next tier is still hidden, and the following minute
        // completes the wait. After the last tier nothing follows, which the check behind the loop
        // confirms.
        ComeBackAfter(3 * kDay - 60);
        EXPECT_FALSE(IsReachable("Specials.Bundle"));
        ComeBackAfter(60);
    }
    EXPECT_FALSE(IsReachable("Specials.Bundle"));
    LaunchAt("Specials");
    EXPECT_FALSE(IsReachable("Specials.Bundle"));
}

TEST_F(BundlesTest, TheEquipmentBundleCountsDownBesideTheBattleAndExpiresForGood) {
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", 1}});
    Launch();
    Inspect("bundle-shortcut");
    // An offer of d days has 1 day and 2.5 hours left after this move, shown as "01d 02h". The
    // next move takes 26 hours off, and the last half hour, already running, reads 29 minutes and
    // some seconds.
    driver->MoveCalendar((config.equipmentBundles[0].offerDayDuration - 1) * kDay - 2.5 * 3600);
    Tap("Battle.Bundle", 4);
    EXPECT_THAT(Texts("Bundle.Timer"), Contains("01d 02h"));
    driver->MoveCalendar(kDay + 2 * 3600);
    Tap("Bundle.Close");
    Inspect("bundle-last-hour");
    EXPECT_THAT(Texts("Battle.Bundle"), Contains(testing::StartsWith("00h : 29m : ")));

    Tap("Battle.Bundle");
    // An hour outlasts the 29 minutes left, so the offer expires while its popup is open. The
    // popup has to give way to the battle screen and take the shortcut with it.
    driver->MoveCalendar(3600);
    driver->Wait(1);
    EXPECT_TRUE(IsReachable("Battle.Start"));
    EXPECT_FALSE(IsReachable("Battle.Bundle"));
    LaunchAt("Specials");
    EXPECT_FALSE(IsReachable("Specials.Bundle"));
}

TEST_F(BundlesTest, TheMegaBundleSellsFiveTiersThenRestsNinetyDays) {
    int gems = 0;
    for (const auto& bundle : config.megaBundles) {
        // The next tier is offered after a new launch; within the same run the buy button stays
        // away once a tier is bought.
        LaunchAt("Specials");
        Pick("Mega.Buy");
        Tap("Store.Confirm");
        TakeReward();
        if (bundle.tier == 1) Inspect("mega-purchased");
        EXPECT_EQ(Balance(Gems), gems += bundle.currenciesOffered[0].amountGiven);
        EXPECT_FALSE(IsReachable("Mega.Buy"));
    }
    driver->MoveCalendar(90 * kDay - 120);
    LaunchAt("Specials");
    EXPECT_THAT(Texts("Mega."), testing::IsEmpty());
    driver->MoveCalendar(120);
    LaunchAt("Specials");
    ScrollTo("Shop.Pages", "Mega.Buy");
    Inspect("mega");
    EXPECT_TRUE(Shows("Tier 1"));
}

TEST_F(BundlesTest, AClockSetBackAndRightAgainChangesNoOfferAndNoWait) {
    LaunchAt("Specials");
    const nlohmann::json end = profile.Preference("EquipBundleValidDate");
    // A few seconds of the offer have already passed, so one lasting 3 days reads "02d 23h".
    const std::string daysLeft = fmt::format("{:02}d 23h", config.equipmentBundles[0].offerDayDuration - 1);
    const auto backs = ClockSetBacks();
    for (const double back : backs) {
        SCOPED_TRACE(back);
        ComeBackAfter(-back);
        EXPECT_TRUE(IsReachable("Specials.Bundle"));
        ComeBackAfter(back);
    }
    EXPECT_EQ(profile.Preference("EquipBundleValidDate"), end);
    EXPECT_THAT(Texts("Specials.Bundle"), Contains(daysLeft));

    Tap("Specials.Bundle", 4);
    Tap("Bundle.Buy");
    Tap("Store.Confirm");
    TakeReward();
    TakeReward();
    // Each step back is undone by an equal step forward, so the calendar ends where it was and the
    // three days below still count from the purchase.
    for (const double back : backs) {
        SCOPED_TRACE(back);
        ComeBackAfter(-back);
        EXPECT_FALSE(IsReachable("Specials.Bundle")) << "neither this tier again nor the next before its days";
        ComeBackAfter(back);
        EXPECT_FALSE(IsReachable("Specials.Bundle")) << "neither this tier again nor the next before its days";
    }
    ComeBackAfter(3 * kDay - 120);
    EXPECT_FALSE(IsReachable("Specials.Bundle")) << "the next tier waits three days from the purchase";
    ComeBackAfter(120);
    Tap("Specials.Bundle", 4);
    EXPECT_TRUE(Shows("TIER 2"));
}

TEST_F(BundlesTest, TheMegaBundleRestsNinetyDaysWhateverTheClockDidMeanwhile) {
    for (std::size_t tier = 0; tier < config.megaBundles.size(); ++tier) {
        LaunchAt("Specials");
        Pick("Mega.Buy");
        Tap("Store.Confirm");
        TakeReward();
    }
    for (const double back : ClockSetBacks()) {
        SCOPED_TRACE(back);
        driver->MoveCalendar(-back);
        LaunchAt("Specials");
        EXPECT_THAT(Texts("Mega."), testing::IsEmpty());
        driver->MoveCalendar(back);
        LaunchAt("Specials");
        EXPECT_THAT(Texts("Mega."), testing::IsEmpty());
    }

    // Bought with the clock far ahead: the rest counts from the first start that saw it.
    Quit();
    profile.SetPreference("MegaBundleLastPurchase", "4102444800");
    LaunchAt("Specials");
    EXPECT_THAT(Texts("Mega."), testing::IsEmpty());
    driver->MoveCalendar(90 * kDay - 120);
    LaunchAt("Specials");
    EXPECT_THAT(Texts("Mega."), testing::IsEmpty());
    driver->MoveCalendar(120);
    LaunchAt("Specials");
    EXPECT_TRUE(Shows("Tier 1"));
}

TEST_F(BundlesTest, DamagedTiersAndDatesCrashNothing) {
    // One tier and one date are written for both kinds of bundle, and the two flags say which of
    // them must still be on offer.
    struct Case {
        int tier;
        std::string date;
        bool isOffered;
        bool isMegaOffered = true;
    };
    // The last were written with the clock far ahead: the second tier was bought and waits its three days from now,
    // and the mega bundle rests its ninety.
    for (const Case& stored : {Case{INT_MIN, "soon", true}, Case{2, "9223372036854775807", true},
                               Case{INT_MAX, "-5", false}, Case{2, "4102444800", false, false}}) {
        SCOPED_TRACE(stored.tier);
        Quit();
        for (const char* key : {"EquipmentBundleTier", "MegaBundleTier"}) profile.SetPreference(key, stored.tier);
        for (const char* key : {"EquipBundleValidDate", "EquipTier2Purchased", "MegaBundleLastPurchase"})
            profile.SetPreference(key, stored.date);
        LaunchAt("Specials");
        EXPECT_EQ(IsReachable("Specials.Bundle"), stored.isOffered);
        EXPECT_EQ(!Texts("Mega.").empty(), stored.isMegaOffered);
    }
}

}  // namespace
}  // namespace Brindlecove::Testing
