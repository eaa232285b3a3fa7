/*
 * Plays through rewarded videos, interstitials, the store prompt and the update popup by tapping
 * named controls, and checks what the player is left with. Requests pass a callback that appends
 * its result to one shared list, so the list's length and order show how often and when an answer
 * came. Balances, network state and remote config are set before the action they affect.
 */
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "platform/Services.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {
namespace {

using Managers::AdManager;
using Platform::Services;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    void LaunchWithTokens(int tokens) {
        profile.SetBalance(InventoryKey::AdsToken, tokens);
        Launch();
    }

    void AskForVideo() {
        AdManager::Instance().ShowRewarded([this](bool success) { answers.push_back(success); });
        driver->Wait(0.4f);
    }

    std::vector<bool> answers;
};

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToItsEndAndTheGameWaitsBehindIt) {
    LaunchWithTokens(0);
    Time().scale = 2;
    const double before = Time().now;
    AskForVideo();
    driver->Wait(4);
    Inspect("ad-video");
    EXPECT_EQ(Time().now, before);
    EXPECT_THAT(answers, IsEmpty());
    Tap("Ad.Close", 3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Time().scale, 2);

    // This video is left alone: 0.4 + 3 + 2 = 5.4 s pass, which is beyond its end, and the success
    // arrives without a tap on the close button.
    AskForVideo();
    driver->Wait(3);
    Inspect("ad-video-2");
    driver->Wait(2);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Time().scale, 2);
    EXPECT_TRUE(IsReachable("Tab.Shop"));
}

TEST_F(AdsTest, ATokenIsOfferedAndCanBecomeTheStandingChoice) {
    LaunchWithTokens(2);
    AskForVideo();
    EXPECT_TRUE(Shows("Ads Token Left: 2"));
    Tap("Token.Watch", 5.5f);
    EXPECT_EQ(profile.Balance(InventoryKey::AdsToken), 2);

    AskForVideo();
    Tap("Token.Always");
    Inspect("ad-token");
    // Watching spent no token, so two are left here. This use takes one, and the next request
    // takes the other without asking, because the choice was made standing. With none left, the
    // request after that plays a video again.
    Tap("Token.Use");
    AskForVideo();
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_EQ(profile.Balance(InventoryKey::AdsToken), 0);
    EXPECT_EQ(Time().scale, 1);

    AskForVideo();
    EXPECT_TRUE(IsReachable("Ad.Close"));
}

TEST_F(AdsTest, ARefusalIsExplainedAndLeavesNothingInTheWay) {
    LaunchWithTokens(0);
    driver->SetNetwork(false);
    AskForVideo();
    Inspect("ad-offline");
    Tap("NoConnection.Close");

    driver->SetNetwork(true);
    Services::Get().ads.Plug(nullptr);
    AskForVideo();
    Inspect("ad-none");
    Tap("NoAds.Close");
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(IsReachable("Tab.Shop"));
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(AdsTest, EveryThirdInterstitialAfterTheFirstOfADayIsShown) {
    Launch();
    std::vector<int> shown;
    // The first request of a day shows nothing, then each third one does: 4 and 7. Request 10
    // would be next, but the calendar moves a day just before it, so it counts as a first again
    // and 13 follows.
    for (int request = 1; request <= 13; ++request) {
        if (request == 10) driver->MoveCalendar(24 * 3600);
        AdManager::Instance().ShowInterstitial();
        driver->Wait(2.5f);
        if (!IsReachable("Ad.Close")) continue;
        shown.push_back(request);
        Inspect("ad-interstitial");
        Tap("Ad.Continue");
    }
    EXPECT_THAT(shown, ElementsAre(4, 7, 13));
}

TEST_F(AdsTest, TheStoreAsksOncePerPurchaseAndOnlyAYesBuys) {
    Launch();
    const auto buy = [&] {
        Services::Get().store.Purchase({"gems", "Bowl of Gems", "$4.99"}, [&](bool yes) { answers.push_back(yes); });
    };
    buy();
    Tap("Store.Close");
    // Two purchases are requested before the first can be answered. One confirmation settles both:
    // one gets a no and the other a yes.
    buy();
    buy();
    driver->Wait(0.4f);
    Inspect("store");
    Tap("Store.Confirm");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(AdsTest, ANewerVersionStopsTheStartAtTheUpdatePopup) {
    const nlohmann::json versions{{"versions", {{{"platform", "android"}, {"buildName", "99.0"}}}}};
    // The config value is itself JSON kept as a string, hence the inner dump() before the outer
    // one.
    profile.Write("cloud/remote-config.json", nlohmann::json{{"version_update", versions.dump()}}.dump());
    driver = std::make_unique<Tools::Driver>(options);
    driver->Wait(15);
    Inspect("update");
    EXPECT_FALSE(IsReachable("Tab.Shop"));
    EXPECT_FALSE(IsReachable("Update.Open")) << "there is no page for it to open";
    Managers::AnalyticsManager::Instance().androidStoreURL = "https://store.example/brindlecove";
    // The popup is already open when the address is set, so its button has to pick the change up
    // while showing.
    driver->Wait(0.1f);
    Tap("Update.Open");
    EXPECT_EQ(Services::Get().device.LastOpenedUrl(), "https://store.example/brindlecove");
}

}  // namespace
}  // namespace Brindlecove::Testing
