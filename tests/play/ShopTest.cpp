/*
 * Buys and claims in the shop as a player would, then compares balances, card texts and logged
 * events with the config, so that a change of prices or amounts there needs no change here. Daily
 * rewards and timed offers are tested by moving the calendar or the start time, often with a new
 * launch in between. Balances are set before a launch or read just before a purchase, which makes
 * each check a difference from a known start.
 */
#include "support/ShopperTest.h"
#include "ui/shop/cards/DailyFreeGemButton.h"

namespace Brindlecove::Testing {
namespace {

using enum InventoryKey;
using testing::Contains;
using testing::HasSubstr;

using ShopTest = ShopperTest;

TEST_F(ShopTest, SellsAPackForTheLastGemAndThenRefusesAnother) {
    const Data::PackSO& pack = config.bossKeyPacks[1];
    // Exactly the price, to show that a purchase may bring the balance down to 0.
    profile.SetBalance(Gems, pack.gemPrice);
    LaunchAt("Packs");
    Inspect("shop-packs");
    const int keys = Balance(BossKey);

    Pick("Packs.BossKey1");
    TakeReward();
    EXPECT_EQ(profile.Balance(Gems), 0);
    EXPECT_EQ(profile.Balance(BossKey), keys + pack.quantity);
    EXPECT_EQ(profile.Events("shop_buy_item").at(0)["item_price"], pack.quantity);

    Pick("Packs.BossKey1");
    Inspect("shop-refused");
    // Nothing is left, so the missing amount is the whole price.
    EXPECT_THAT(Texts(), Contains(HasSubstr(fmt::format("need {} more", pack.gemPrice))));
    EXPECT_EQ(Balance(BossKey), keys + pack.quantity);
    Tap("NeedGems.Go");
    EXPECT_TRUE(IsReachable("Gems.Daily"));
}

// A card gives once for free and then once for each ad. With 3 ads that is 4 times the quantity on
// the first day, and 5 times after the next day's free one.
TEST_F(ShopTest, DailyCardsGiveToTheirLimitAndAgainTheNextDay) {
    struct Card {
        std::string page;
        InventoryKey currency;
        int quantity, ads;
        std::string completed;
    };
    Launch();
    Tap("Tab.Shop");
    for (const Card& card : {Card{"Gems", Gems, config.dailyGems.quantity, 2, "free-grems"},
                             Card{"Packs", Energy, config.dailyEnergy.quantity, 3, "free-energy"}}) {
        SCOPED_TRACE(card.page);
        const std::string button = card.page + ".Daily";
        const int before = Balance(card.currency);
        Tap("Shop." + card.page);
        Pick(button);
        TakeReward();
        // The label shows the claims left before each ad: 3/3, 2/3, 1/3.
        for (int left = card.ads; left > 0; --left) {
            EXPECT_THAT(Texts(button), Contains(fmt::format("{}/{}", left, card.ads)));
            Tap(button);
            WatchAd();
            TakeReward();
        }
        // One tap more than the limit, which must neither pay nor change the label.
        Tap(button, 3);
        Inspect("shop-claimed-" + card.page);
        EXPECT_THAT(Texts(button), Contains("Claimed"));
        EXPECT_EQ(Balance(card.currency), before + (1 + card.ads) * card.quantity);
        EXPECT_EQ(profile.Events("complete_ads").back()["ad_type"], card.completed);

        driver->MoveCalendar(kDay);
        Tap(button);
        TakeReward();
        EXPECT_EQ(Balance(card.currency), before + (2 + card.ads) * card.quantity);
        driver->MoveCalendar(kDay);
    }
}

// Times noted while the clock was far ahead must not hold once it is right again, or the rewards
// would stay locked until that far date.
TEST_F(ShopTest, AStartWithTheClockFarAheadLocksNoTimedRewardOut) {
    const auto today = options.platform.startTime;
    options.platform.startTime = Platform::Calendar::Parse("2100-01-01T12:00:00");
    profile.SetBalance(BossKey, 0);
    LaunchAt("Specials");
    SpendGateAdChances();
    EXPECT_THAT(Texts("Gate.SummonAd"), Contains("0/3"));
    Quit();
    // Starts the keys from 0 again, so that the one found at the end can only have come since.
    profile.SetBalance(BossKey, 0);

    options.platform.startTime = today;
    LaunchAt("Specials");
    const int days = config.equipmentBundles[0].offerDayDuration;
    // The offer has to run from today. One of 7 days, just begun, would read "06d 23h".
    EXPECT_THAT(Texts("Specials.Bundle"), Contains(fmt::format("{:02}d 23h", days - 1)));
    Quit();
    // One day later the gate must give its key and its three ad chances as usual.
    options.platform.startTime = *today + std::chrono::days(1);
    LaunchAt("Specials");
    EXPECT_EQ(Balance(BossKey), 1);
    EXPECT_THAT(Texts("Gate.SummonAd"), Contains("3/3"));
}

TEST_F(ShopTest, AClockSetBackAndRightAgainGivesNoTimedRewardTwice) {
    profile.SetBalance(BossKey, 0);
    LaunchAt("Specials");
    SpendGateAdChances();
    for (const double back : ClockSetBacks()) {
        SCOPED_TRACE(back);
        // Back, then forward by the same amount, with a launch after each move. The clock ends
        // where it began, so nothing new is due.
        for (const double move : {-back, back}) {
            driver->MoveCalendar(move);
            LaunchAt("Specials");
        }
        EXPECT_THAT(Texts("Gate.SummonAd"), Contains("0/3"));
        EXPECT_EQ(Balance(BossKey), 0);
    }
    // All the moves before cancel out, so these 12 hours count from the first visit, and now the
    // reward is due.
    driver->MoveCalendar(12 * 3600);
    LaunchAt("Specials");
    EXPECT_THAT(Texts("Gate.SummonAd"), Contains("3/3"));
    EXPECT_EQ(Balance(BossKey), 1);
}

TEST_F(ShopTest, AnAdClaimNeedsAWatchedAdOrATokenAndAClaimLeft) {
    ExpectOfflineErrors();
    LaunchAt("Gems");
    Tap("Gems.Daily");
    TakeReward();
    const int gift = config.dailyGems.quantity, before = Balance(Gems);

    Tap("Gems.Daily");
    Tap("Ad.Close");
    driver->SetNetwork(false);
    Tap("Gems.Daily");
    Tap("NoConnection.Close");
    // Neither an ad closed early nor a missing network gives gems or uses up a claim.
    EXPECT_EQ(Balance(Gems), before);
    EXPECT_THAT(Texts("Gems.Daily"), Contains("2/2"));

    // The network is still off here: a token takes the place of the ad and needs no connection.
    Managers::CurrencyManager::Instance().AddCurrency(AdsToken, 1);
    Tap("Gems.Daily");
    Tap("Token.Use");
    TakeReward();
    EXPECT_EQ(Balance(AdsToken), 0);
    EXPECT_EQ(Balance(Gems), before + gift);

    // Two more ads end well, with only one claim left between them.
    for (int i = 0; i < 2; ++i) World::Get().Find<UI::DailyFreeGemButton>()->TryAd(true);
    // The token paid one gift and the two ads together only one more, as the claims are counted
    // again when an ad ends.
    EXPECT_EQ(Balance(Gems), before + 2 * gift);
}

TEST_F(ShopTest, DoublesOnlyTheFirstGemPackAndGivesNothingWhenDeclined) {
    profile.SetBalance(Gems, 0);
    LaunchAt("Gems");
    Inspect("shop-gems");
    const int quantity = config.gemPacks[1].quantity;
    Pick("Gems.Pack1");
    Tap("Store.Close");
    // Declining in the store must also leave the first purchase's doubling unused, as the next
    // purchase shows.
    EXPECT_EQ(Balance(Gems), 0);

    // The game is closed while the reward is still being shown.
    Pick("Gems.Pack1");
    Tap("Store.Confirm");
    LaunchAt("Gems");
    // The reward was never tapped away, so the gems must be in the save from the moment of the
    // purchase.
    EXPECT_EQ(Balance(Gems), 2 * quantity);
    EXPECT_THAT(Texts("Gems.Pack1"), testing::Not(Contains("First buy x2")));

    Pick("Gems.Pack1");
    Tap("Store.Confirm");
    TakeReward();
    Tap("Tab.Battle");  // With the gems still in flight.
    EXPECT_TRUE(IsReachable("Battle.Start"));
    // Twice the quantity from the first purchase and once from the second.
    EXPECT_EQ(Balance(Gems), 3 * quantity);
}

// Each counter opens the page that sells its currency, while coins lead to no shop page.
TEST_F(ShopTest, HeaderCountersLeadToWhereTheirCurrencyIsSold) {
    Launch();
    Tap("Header.Coins");
    EXPECT_FALSE(IsReachable("Shop.Gems"));
    for (const auto& [counter, offer] : {std::pair{"Header.Energy", "Packs.Energy0"},
                                         {"Header.AdsToken", "Packs.AdsToken0"},
                                         {"Header.Gems", "Gems.Daily"}}) {
        Tap(counter, 1);
        EXPECT_TRUE(IsReachable(offer)) << counter;
    }
    Tap("Tab.Boss");
    Tap("Header.BossKey", 1);
    EXPECT_TRUE(IsReachable("Packs.BossKey0"));
}

TEST_F(ShopTest, ABuddyPackGivesItsScrollsAndExactlyItsSeals) {
    const Data::BuddyBundleConfigSO& pack = config.buddyBundles[0];
    profile.SetBalance(Gems, pack.gemPrice);
    Launch();
    Tap("Tab.Buddy");
    Tap("Buddy.Packs");
    Inspect("shop-buddy-packs");
    Tap("BuddyPacks.Buy1");
    // The balance covers the first pack only, so a tap on the second must take nothing.
    EXPECT_EQ(Balance(Gems), pack.gemPrice);

    Tap("BuddyPacks.Buy0");
    TakeReward();
    // The seals may fall on different kinds, so only their sum can be checked against the pack.
    int seals = 0;
    for (const InventoryKey seal : kSealKeys) seals += Balance(seal);
    EXPECT_EQ(seals, pack.totalSeals);
    EXPECT_EQ(Balance(Scroll), pack.scrollReward.amountGiven);
    EXPECT_EQ(Balance(Gems), 0);
    EXPECT_TRUE(IsReachable("Buddy.Packs"));
}

}  // namespace
}  // namespace Brindlecove::Testing
