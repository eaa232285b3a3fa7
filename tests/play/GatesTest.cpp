/*
 * Plays the shop's two summoning gates the way a player would: a test writes balances and levels
 * into the profile, launches at the specials, taps controls by name, then compares the screen with
 * the balances and the saved items. Reveal is the step that follows a summon: it waits for the
 * cards, reads them and closes them, so that the next tap reaches the shop again. Prices and odds
 * are taken from the config, so the expectations move along with them.
 */
#include "managers/ShopManager.h"
#include "managers/SoundManager.h"
#include "support/ShopperTest.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::Testing {
namespace {

using enum InventoryKey;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class GatesTest : public ShopperTest {
protected:
    // Counts the items in the profile's save, so an item that the game holds only in memory is not
    // counted.
    std::size_t ItemsOwned() const { return profile.Save("HeroData")["OwnedItems"].size(); }

    /// Sits through a reveal, and answers what its cards said.
    std::vector<std::string> Reveal(const std::string& picture) {
        driver->Until("Summon.Close");
        driver->Wait(0.4f);
        Inspect(picture);
        std::vector<std::string> cards = Texts("Summon.Card");
        Tap("Summon.Close");
        return cards;
    }
};

TEST_F(GatesTest, TheEquipmentGateSummonsOneTenAndThreeForAnAd) {
    // Pays for exactly one single and one tenfold summon. The balance of 0 further down therefore
    // shows that both were charged, and that the ad's three items cost nothing.
    profile.SetBalance(Gems, config.gate.cost1x + config.gate.cost10x);
    profile.PatchSave("ShopData", {{"gateLevel", config.gate.maxLevel}});
    LaunchAt("Specials");
    Tap("Tab.Hero");  // Leaving and coming back must not bind the buttons twice.
    Tap("Tab.Shop");
    Inspect("shop-specials");

    Tap("Gate.Summon1", 3);
    Inspect("gate-build-up");
    EXPECT_FALSE(IsReachable("Summon.Close"));
    EXPECT_THAT(Reveal("gate-one"), SizeIs(1));
    Tap("Gate.Summon10");
    EXPECT_THAT(Reveal("gate-ten"), SizeIs(10));
    Tap("Gate.SummonAd");
    WatchAd();
    EXPECT_THAT(Reveal("gate-three"), SizeIs(3));
    // 1 + 10 + 3 items. The second ad below is closed early and the last summon is refused for
    // want of gems, so the count has to stay at 14.
    EXPECT_EQ(ItemsOwned(), 14u);
    EXPECT_EQ(Balance(Gems), 0);
    EXPECT_THAT(Texts("Gate.Progress"), Contains(fmt::format("14/{}", config.gate.summonsToNextLevel.back())));

    Tap("Gate.SummonAd");
    Tap("Ad.Close");
    EXPECT_THAT(Texts("Gate.SummonAd"), Contains("1/3"));
    Tap("Gate.Summon1");
    Tap("NeedGems.Close");
    EXPECT_EQ(ItemsOwned(), 14u);
}

TEST_F(GatesTest, ADoubleTapOnARefusalBuysNothingBehindIt) {
    // Enough for a single summon but not for ten: the refusal leaves gems that a stray second tap
    // on the closing popup could spend on the button behind it.
    profile.SetBalance(Gems, config.gate.cost1x);
    LaunchAt("Specials");
    Tap("Gate.Summon10");
    Tap("NeedGems.Close", 0);
    EXPECT_FALSE(IsReachable("Gate.Summon1"));
    Tap("Gate.Summon1");
    EXPECT_EQ(ItemsOwned(), 1u);
}

TEST_F(GatesTest, EitherGateAnswersARefusalOnce) {
    profile.SetBalance(Gems, 0);
    LaunchAt("Specials");
    for (const char* summon : {"Gate.Summon10", "Relic.Summon1"}) {
        ScrollTo("Shop.Pages", summon);
        Tap(summon, 0);
        int complaints = 0;
        // Counted straight after the tap, while the sound still has an active emitter. Each
        // comparison adds 0 or 1, so a refusal announced twice would give 2.
        for (const auto& emitter : Managers::SoundManager::Instance().ActiveSoundEmitters())
            complaints += emitter->Data().clip.Name() == "pop-up-negative";
        EXPECT_EQ(complaints, 1) << summon;
        Tap("NeedGems.Close", 1);
    }
}

TEST_F(GatesTest, TheResourceGateShowsTheTotalsThatItCredited) {
    profile.SetBalance(Gems, config.resourceGate.cost1x + config.resourceGate.cost10x);
    LaunchAt("Specials");
    for (const std::string count : {"1", "10"}) {
        // The order matters: the gains are collected in this order and must equal the cards one by
        // one. A scroll balance that goes from 5 to 25 becomes the text 20x, and a material that
        // did not grow is left out.
        const std::array materials{Scroll, WhiteJade, SealFortitude, SealJoy, SealCreativity, SealPeace};
        std::map<InventoryKey, int> before;
        for (const InventoryKey key : materials) before[key] = Balance(key);
        Pick("Relic.Summon" + count);

        std::vector<std::string> gained;
        for (const InventoryKey key : materials)
            if (Balance(key) > before[key]) gained.push_back(fmt::format("{}x", Balance(key) - before[key]));
        EXPECT_FALSE(gained.empty());
        EXPECT_EQ(Reveal("relic-" + count), gained);
    }
    EXPECT_EQ(Balance(Gems), 0);
}

TEST_F(GatesTest, ARevealCutShortLosesNothingAndBlocksNothing) {
    profile.SetBalance(Gems, 2 * config.gate.cost1x);
    LaunchAt("Specials");
    // Stops while the summon is still being revealed; the tab is then changed from code. Coming
    // back must find the button free again, and the item already paid for must be in the save.
    Tap("Gate.Summon1", 3.9f);
    World::Get().Find<UI::NavBarManager>()->SelectTab(MenuTab::Battle, false);
    Tap("Tab.Shop");
    EXPECT_TRUE(IsReachable("Gate.Summon1"));

    Tap("Gate.Summon1", 1);
    Quit();
    EXPECT_EQ(ItemsOwned(), 2u);
}

TEST_F(GatesTest, ChanceTablesOpenAtTheGatesLevelAndShowItsOdds) {
    profile.PatchSave("ShopData", {{"gateLevel", config.gate.maxLevel}});
    LaunchAt("Specials");
    Tap("Gate.Chances");
    Inspect("gate-chances");
    EXPECT_FALSE(IsReachable("Chances.Next"));
    Tap("Chances.Prev");
    // Levels count from 1 and the table from 0, and Prev has gone down one level: with a maxLevel
    // of 10 the table shows level 9, which is entry 8.
    const float epic = config.gate.levelChances[config.gate.maxLevel - 2].rarityChances[2].percent;
    // The chance of the rarity times the chance of the type: 20% of 25% is shown as 5%. The
    // tolerance is half of the second decimal plus a little slack, for the rounding of the text.
    EXPECT_NEAR(std::stod(Texts("Chances.Epic").at(1)), epic * config.gate.typeChances[0].percent / 100, 0.0051);
    Tap("Chances.Close");

    Pick("Relic.Chances");
    Inspect("relic-chances");
    EXPECT_FALSE(IsReachable("Chances.Prev"));
    Tap("Chances.Next");
    const auto& odds = config.resourceGate.levels[1];
    EXPECT_THAT(Texts("Chances.Scroll"),
                ElementsAre("Scrolls", fmt::format("{}~{}x", odds.scrollAmountRange.min, odds.scrollAmountRange.max),
                            fmt::format("{}%", odds.scrollPercent)));
}

}  // namespace
}  // namespace Brindlecove::Testing
