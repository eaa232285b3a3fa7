/*
 * Checks the shop's claims, summons and gate levels, and the ads that can pay for a summon.
 * ManualAds stands in for the ad screen and keeps the callbacks it receives, so a test decides
 * when and how an ad ends. The shared fixture plugs it into the launched platform and waits for
 * AdManager to be ready. Much of the rest depends on the clock, which starts at noon and is moved
 * by PassHours and Restart.
 */
#include "engine/audio/AudioSource.h"
#include "managers/AdManager.h"
#include "managers/AudioManager.h"
#include "support/ProfileTest.h"
#include "support/TimeZone.h"

namespace Brindlecove::Managers {
namespace {

using namespace Data;
using enum InventoryKey;
using testing::ElementsAre;

/// Holds an ad open until the test ends it.
struct ManualAds : Platform::AdPresenter {
    void ShowRewarded(std::function<void(bool)> done) override { video = std::move(done); }
    void ShowInterstitial(std::function<void()> closed) override {
        ++interstitials;
        closeInterstitial = std::move(closed);
    }
    void SetBannerVisible(bool) override {}
    // The callback is taken out before it is called, so the field is empty again by then and a new
    // ad can fill it. Calling this with no video open throws std::bad_function_call.
    void EndVideo(bool watched) { std::exchange(video, {})(watched); }

    // Empty while no video is open, which tests use to see that none was started.
    std::function<void(bool)> video;
    std::function<void()> closeInterstitial;
    int interstitials = 0;
};

class ShopManagerTest : public Testing::ProfileTest {
protected:
    // Tokens are set to zero because a held token would answer a rewarded request in place of a
    // video. The wait matters too: a request made before the service is ready is answered with
    // false.
    AdManager& StartAds() {
        SetBalance(AdsToken, 0);
        launch->services.ads.Plug(&screen);
        AdManager& ads = AdManager::Instance();
        EXPECT_TRUE(launch->RunUntil([&] { return ads.IsInitialized(); }));
        return ads;
    }

    ManualAds screen;
};
using AdManagerTest = ShopManagerTest;

TEST_F(ShopManagerTest, DailyClaimsRunOutAndComeBackOnAnyOtherDay) {
    // The second step goes back two days, which shows that a different date is enough and a later
    // one is not required.
    for (double hours : {24, -48}) {
        EXPECT_TRUE(Shop().HasFreeClaim());
        Shop().UseFreeClaim();
        EXPECT_THAT((std::vector{Shop().UseAdClaim(), Shop().UseAdClaim(), Shop().UseAdClaim()}),
                    ElementsAre(true, true, false));
        EXPECT_FALSE(Shop().HasFreeClaim());
        // Energy claims are counted apart from the others, so using those up leaves all 3 here.
        EXPECT_TRUE(Shop().HasFreeClaimEnergy());
        EXPECT_EQ(Shop().AdClaimsRemainingEnergy(), 3);
        PassHours(hours);
        EXPECT_EQ(Shop().AdClaimsRemaining(), 2);
    }
}

TEST_F(ShopManagerTest, EastOfGreenwichTheGateRefillsAtLocalMidnightAndTheClaimsAtUtcs) {
    // In a POSIX zone string the minus sign means east, so this is UTC+7 and UTC midnight falls at
    // 07:00 local time.
    const Testing::TimeZone sevenHoursAhead("ICT-7");
    Restart();
    Shop().UseFreeClaim();
    while (Shop().GetAdsChanceLeftSummon() > 0) Shop().AdSummon();

    // The hours add up from call to call: noon plus 11.5 is 23:30, one more is 00:30, and seven
    // more is 07:30.
    const auto after = [&](double hours) {
        PassHours(hours);
        Shop().CheckGateAdsReset();
        return std::pair(Shop().GetAdsChanceLeftSummon() > 0, Shop().HasFreeClaim());
    };
    EXPECT_EQ(after(11.5), std::pair(false, false)) << "at 23:30";
    EXPECT_EQ(after(1), std::pair(true, false)) << "at 00:30";
    EXPECT_EQ(after(7), std::pair(true, true)) << "at 07:30";
}

TEST_F(ShopManagerTest, UpgradesSummonsAndAdsAreEachReportedOnceAndRefusalsNever) {
    AdManager& ads = StartAds();
    AnalyticsManager::Instance();
    // Events are compared from app_open on, so the service has to be running before the first
    // upgrade.
    ASSERT_TRUE(launch->RunUntil(AnalyticsManager::IsServicesInitialized));
    Hero().SetSlot(SlotType::Gourd, {Rarity::Common, 1});

    // Raising by zero levels reports nothing; the next call goes from 1 to 4 and makes one event,
    // not three.
    Hero().LevelUp(SlotType::Gourd, 0);
    Hero().LevelUp(SlotType::Gourd, 3);
    Hero().SetPouchLevel(5);
    Buddies().LevelUp(BuddyId::Rabbit);

    // Exactly enough gems for one summon of each kind, so each kind is reported once over both
    // rounds.
    SetBalance(Gems, config.gate.cost10x + config.resourceGate.cost1x);
    for (int round = 0; round < 2; ++round) {  // The second finds no gems left.
        Shop().Summon10x();
        Shop().ResourceSummon1x();
    }
    // The ad that is not watched leaves a request event. The watched one adds the summon of 3 and
    // then the completion, in that order.
    for (bool watched : {false, true}) {
        Shop().AdSummon();
        screen.EndVideo(watched);
    }
    // Of five requests the fourth alone shows an interstitial, so one request event is expected.
    for (int request = 0; request < 5; ++request) ads.ShowInterstitial();
    ads.ShowGameplayBannerAds();

    // The whole file is compared, so a missing, repeated or reordered event fails the test.
    EXPECT_EQ(folder.Read("analytics.jsonl"), R"({"event":"app_open","params":{}}
{"event":"item_upgrade","params":{"item_type":"Gourd","item_level":4}}
{"event":"item_upgrade","params":{"item_type":"Pouch","item_level":5}}
{"event":"heroes_upgrade","params":{"heroes_id":"Rabbit","heroes_level":2}}
{"event":"gate_summon","params":{"summon_type":"10"}}
{"event":"gate_summon","params":{"summon_type":"resource_1"}}
{"event":"request_ads","params":{"ad_type":"summon-ads"}}
{"event":"request_ads","params":{"ad_type":"summon-ads"}}
{"event":"gate_summon","params":{"summon_type":"3"}}
{"event":"complete_ads","params":{"ad_type":"summon-ads"}}
{"event":"request_ads","params":{"ad_type":"interstitial-gameplay"}}
{"event":"request_ads","params":{"ad_type":"banner-gameplay"}}
)");
}

TEST_F(ShopManagerTest, ASummonIsPaidInFullOrRefusedWithTheShortfall) {
    std::vector<int> shortfalls;
    std::vector<HeroItem> summoned;
    Shop().NotEnoughGemsSummon.Subscribe(Shop(), [&](int missing) { shortfalls.push_back(missing); });
    Shop().OnGateSummoned.Subscribe(Shop(), [&](const std::vector<HeroItem>& items) { summoned = items; });

    // Two gems short gives a shortfall of 2, and no summon is counted. With the exact price the
    // balance ends at 0.
    SetBalance(Gems, config.gate.cost10x - 2);
    Shop().Summon10x();
    EXPECT_THAT(shortfalls, ElementsAre(2));
    EXPECT_EQ(Shop().Data().summonCount, 0);

    SetBalance(Gems, config.gate.cost10x);
    Shop().Summon10x();
    EXPECT_EQ(Currency().GetBalance(Gems), 0);
    EXPECT_EQ(summoned.size(), 10u);
    EXPECT_EQ(Hero().Data().OwnedItems, summoned);
}

TEST_F(ShopManagerTest, AGateGainsOneLevelAtATimeUpToItsLast) {
    // Enough summons for several levels, yet one summon raises the gate by one. The first
    // threshold is subtracted from 100001 and the rest stays in the count.
    Shop().Data().summonCount = 100000;
    Shop().TrySummon(1, true);
    EXPECT_EQ(Shop().Data().gateLevel, 2);
    EXPECT_EQ(Shop().Data().summonCount, 100001 - config.gate.summonsToNextLevel[0]);
    // Runs more summons than there are levels left, so the last ones show that the level stops at
    // its maximum.
    for (int i = 0; i < config.gate.maxLevel; ++i) Shop().TrySummon(1, true);
    EXPECT_EQ(Shop().Data().gateLevel, config.gate.maxLevel);
}

TEST_F(ShopManagerTest, RollsIncludeTheirEnds) {
    using enum Rarity;
    // The chances are weights with a sum of 4, so Common ends at 0.5, Rare at 0.75 and Epic at 1.
    // A roll of 0.5 is still Common, and a roll of 1 gives Epic, not Mythical, whose weight is 0.
    const std::vector<GateConfigSO::RarityChance> chances{{Common, 2}, {Rare, 1}, {Epic, 1}, {Mythical, 0}};
    for (const auto& [roll, rarity] : {std::pair{0.f, Common}, {0.5f, Common}, {0.51f, Rare}, {1.f, Epic}}) {
        EXPECT_EQ(ShopManager::RollFromPercent(chances, roll).rarity, rarity) << roll;
    }
    std::set<int> amounts;
    // The bounds are given in reverse and still yield 1 to 3. With even odds, the chance that a
    // given value is missing after 100 rolls is about 2.5e-18.
    for (int i = 0; i < 100; ++i) amounts.insert(ShopManager::RollInclusive({3, 1}));
    EXPECT_THAT(amounts, ElementsAre(1, 2, 3));
}

TEST_F(ShopManagerTest, TheResourceGateReportsExactlyWhatItCredits) {
    // A copy of the balances to which each reported reward is added, to be compared with what was
    // really credited.
    CurrencyData expected = Currency().Data();
    std::set<InventoryKey> kinds;
    Shop().OnResourceGateSummoned.Subscribe(Shop(), [&](const auto& rewards) {
        for (const auto& [key, amount] : rewards) {
            kinds.insert(key);
            std::ranges::find(expected.Currencies, key, &CurrencyEntry::Key)->Quantity += amount;
        }
    });
    // The gems added here are spent entirely by the ten summons, so the copy needs no correction
    // for them.
    Currency().AddCurrency(Gems, 10 * config.resourceGate.cost10x);
    for (int i = 0; i < 10; ++i) Shop().ResourceSummon10x();
    EXPECT_EQ(Currency().Data().Currencies, expected.Currencies);
    EXPECT_THAT(kinds, ElementsAre(WhiteJade, Scroll, SealFortitude, SealJoy, SealCreativity, SealPeace));
    EXPECT_GT(Shop().Data().resourceGateLevel, 1);
}

TEST_F(ShopManagerTest, AdChancesAreSpentEvenOnAFailedAdAndRefillAfterMidnight) {
    StartAds();
    for (bool watched : {false, false, true}) {
        Shop().AdSummon();
        screen.EndVideo(watched);
    }
    // One watched ad brought these 3 items; the two that failed used up their chances without
    // bringing any.
    EXPECT_EQ(Hero().Data().OwnedItems.size(), 3u);
    Shop().AdSummon();
    EXPECT_FALSE(screen.video);

    // Noon plus 11.9 hours is 23:54, so a restart on the same day refills nothing.
    Restart(11.9);
    EXPECT_EQ(Shop().GetAdsChanceLeftSummon(), 0);
    // Six minutes past midnight, and again a day later, AdSummon first refills to 3 and then
    // spends one, before the ad has ended.
    for (double hours : {0.2, 24.0}) {
        PassHours(hours);
        Shop().AdSummon();
        EXPECT_EQ(Shop().GetAdsChanceLeftSummon(), 2);
    }

    // A reset time that cannot be read counts as due, so the chances come back at once.
    Shop().Data().gateAdsResetTime = "soon";
    Shop().CheckGateAdsReset();
    EXPECT_EQ(Shop().GetAdsChanceLeftSummon(), 3);
}

TEST_F(ShopManagerTest, AdChancesSpentWithTheClockFarAheadComeBackAtTheComingMidnight) {
    StartAds();
    // About seventy years ahead, so the reset time saved with these chances lies far beyond the
    // clock after the restart.
    PassHours(70 * 365 * 24);
    for (int chance = 0; chance < 3; ++chance) {
        Shop().AdSummon();
        screen.EndVideo(true);
    }
    Restart();
    // Back at noon of the first day the chances are neither refilled at once nor lost until the
    // far date: the next midnight, 12 hours on, restores them.
    Shop().AdSummon();
    EXPECT_EQ(Shop().GetAdsChanceLeftSummon(), 0);
    PassHours(12.1);
    Shop().AdSummon();
    EXPECT_EQ(Shop().GetAdsChanceLeftSummon(), 2);
}

TEST_F(AdManagerTest, EveryThirdRequestAfterTheDaysFirstShowsAnInterstitial) {
    AdManager& ads = StartAds();
    std::vector<int> shownAt;
    int completions = 0;
    for (int request = 1; request <= 15; ++request) {
        // Requests 4 and 7 show an ad and 10 would be next, but the device is offline then and
        // request 11 does not make up for it. Request 12 is the first of a new day, which makes 15
        // the next to show one.
        launch->services.device.SetReachable(request != 10);
        if (request == 12) PassHours(24);
        ads.ShowInterstitial([&] { ++completions; });
        if (std::exchange(screen.interstitials, 0) > 0) shownAt.push_back(request);
    }
    EXPECT_THAT(shownAt, ElementsAre(4, 7, 15));
    // No interstitial is closed in this test, so the callback does not wait for that, and it also
    // runs when nothing is shown.
    EXPECT_EQ(completions, 15);
}

TEST_F(AdManagerTest, TheMusicWaitsWhileAnAdRunsAndNeverStaysOff) {
    AdManager& ads = StartAds();
    const auto musicPlays = [] { return AudioManager::Instance().Music().IsPlaying(); };
    ASSERT_TRUE(launch->RunUntil(musicPlays));

    for (bool watched : {false, true}) {
        // An empty callback is accepted, and the music still returns when the video ends.
        ads.ShowRewarded({});
        EXPECT_FALSE(musicPlays());
        screen.EndVideo(watched);
        EXPECT_TRUE(musicPlays());
    }

    for (int request = 1; request <= 4; ++request) {
        ads.ShowInterstitial();
        EXPECT_EQ(musicPlays(), request != 4) << request;
    }
    screen.closeInterstitial();
    EXPECT_TRUE(musicPlays());

    // The token's question, the standing choice, and a refusal.
    launch->services.device.SetReachable(false);
    SetBalance(AdsToken, 2);
    for (int request = 1; request <= 3; ++request) {
        ads.ShowRewarded([](bool) {});
        EXPECT_TRUE(musicPlays()) << request;
        // Answers the question raised by the first request and spends one token; the second
        // request spends the other by itself. Later calls find no question open and take nothing.
        ads.HandleTokenChoice(false, true);
    }
    EXPECT_EQ(Currency().GetBalance(AdsToken), 0);
}

TEST_F(AdManagerTest, TokensStandInForVideosAndFailuresAreExplained) {
    std::vector<bool> answers;
    const auto request = [&] { AdManager::Instance().ShowRewarded([&](bool success) { answers.push_back(success); }); };
    request();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false)) << "the service has not answered yet";

    AdManager& ads = StartAds();
    // The popups start hidden, so an active one must have been opened by the manager.
    for (Ref<SceneObject>* popup : {&ads.tokenChoicePopup, &ads.noConnectionPopup, &ads.noAdsPopup}) {
        *popup = ads.Object().AddChild("Popup");
        (*popup)->SetActive(false);
    }

    SetBalance(AdsToken, 2);
    request();
    EXPECT_TRUE(ads.tokenChoicePopup->IsActive());
    ads.HandleTokenChoice(false, true);
    // The repeated answer is ignored, or the balance would be 0 instead of 1.
    ads.HandleTokenChoice(false, true);
    EXPECT_EQ(Currency().GetBalance(AdsToken), 1);
    // The earlier choice was remembered, so this request uses the last token without opening the
    // popup.
    request();
    EXPECT_FALSE(ads.tokenChoicePopup->IsActive());
    EXPECT_EQ(Currency().GetBalance(AdsToken), 0);
    request();
    screen.EndVideo(false);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true, true, false));

    launch->services.ads.Plug(nullptr);
    request();
    EXPECT_TRUE(ads.noAdsPopup->IsActive());
    // There is still no ad presenter, yet the lack of a connection is what gets explained.
    launch->services.device.SetReachable(false);
    request();
    EXPECT_TRUE(ads.noConnectionPopup->IsActive());
    EXPECT_THAT(answers, ElementsAre(false, false));
}

}  // namespace
}  // namespace Brindlecove::Managers
