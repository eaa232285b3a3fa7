/*
 * Drives the battle screen from the preparation cards through a run to the lose and win panels,
 * and checks coins, labels, saved data and logged events at each stop. The fixture gives the
 * profile a large purse, tests patch the save before launching, and helpers then hire buddies, end
 * a run with a chosen sum or sit through an ad. Some steps call the game's singletons directly, to
 * reach a state quickly or to press a button twice within a frame. Expected prices come from the
 * same character data and config that the game uses, so retuning those need not break the tests.
 */
#include "core/CanvasScalerAutoX.h"
#include "data/Config.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/HitableObject.h"
#include "gameplay/units/Players.h"
#include "managers/BuddyManager.h"
#include "managers/StatHandler.h"
#include "support/GameTest.h"
#include "ui/rewards/FlyingCurrency.h"

namespace Brindlecove::Testing {
namespace {

using Gameplay::BuddyCard;
using Gameplay::GameManager;
using Gameplay::UIManager;
using testing::ElementsAre;
using enum InventoryKey;

constexpr int kRich = 90'000;

// Builds one saved buddy record. The evolution choices are derived from the attack level, so a
// record made at a high level also carries the evolutions that belong to it.
nlohmann::json Buddy(const char* name, int attack, int health) {
    return {{"name", name}, {"levelAtk", attack}, {"levelHp", health}, {"evoChoice", EvolutionsPaidFor(attack)}};
}

class BattleInterfaceTest : public GameTest {
protected:
    BattleInterfaceTest() { profile.SetBalance(Coins, kRich); }

    static GameManager& Game() { return GameManager::Instance(); }
    static const Data::CharacterDataSO& Character(std::string_view name) {
        return *Managers::BuddyManager::GetDefaultCharacterData(name);
    }

    // The index counts from zero, so 1 is the second stage. It is patched into the save before the
    // launch that reads it.
    void LaunchAtStage(int index) {
        profile.PatchSave("BuddyGameplayData", {{"CurrentStage", index}});
        Launch();
    }

    /// A new player's deck is the Pig and then the Rooster.
    void Hire(int card, int deckIndex) {
        Tap(fmt::format("Card{}.Add", card));
        Tap(fmt::format("Card{}.Hire{}", card, deckIndex));
    }

    void TapTimes(const std::string& control, int times) {
        for (int i = 0; i < times; ++i) Tap(control, 0.05f);
    }

    /// Clicks twice within one frame, before anything can cover the button.
    void DoubleTap(const std::string& control) {
        driver->Until(control);
        for (const auto& button : World::Get().FindAll<Button>())
            if (button->Object().name == control)
                for (int i = 0; i < 2; ++i) button->OnClick();
    }

    // Needs a run in progress. The coins are raised or lowered by the difference to what the run
    // holds, so it ends with exactly this sum whatever was gathered before. Killing the hero then
    // brings up the lose panel, and the call returns once its retry button can be pressed.
    void LoseWith(int coins) {
        Game().IncreaseCoin(coins - Game().GetCoin());
        Game().GetMonkeyPlayer().Object().Get<Gameplay::HitableObject>()->Dead();
        driver->Until("Lose.Retry");
    }

    // Six seconds outlast a rewarded video, which closes by itself. An ad that still shows its
    // close button after that is dismissed, and if no ad came up the call merely lets the time
    // pass.
    void WatchAd() {
        driver->Wait(6);
        if (IsReachable("Ad.Close")) Tap("Ad.Close");
    }

    // Gives the first visible label of that name. The fallback text makes a missing label readable
    // in a failed comparison, but std::stof throws on it.
    std::string Text(const std::string& name) const {
        for (const auto& label : driver->Labels())
            if (label.name == name) return label.text;
        return "(not shown)";
    }

    nlohmann::json SavedBuddy(int slot) const { return profile.Save("BuddyGameplayData")["Buddies"][slot]; }
};

TEST_F(BattleInterfaceTest, ABuddyIsHiredRaisedAndSentHomeForExactlyWhatItCost) {
    Launch();
    Inspect("prepare-empty");
    Tap("Card0.Add");
    Tap("Card1.Add");
    // Opening the second card's list has to close the first one.
    EXPECT_FALSE(IsReachable("Card0.Hire0")) << "one list is open at a time";
    EXPECT_FALSE(IsReachable("Card1.Hire2")) << "the deck holds two";
    Tap("Card1.Hire0");
    TapTimes("Card1.Attack", 2);
    TapTimes("Card1.Health", 2);

    const Data::CharacterDataSO& pig = Character("Pig");
    const int hire = static_cast<int>(pig.hireCost);
    // A health price grows with the levels already bought. A hired buddy starts at health level 1,
    // so its two raises cost health(1) and health(2) and leave it at level 3.
    const auto health = [&](float bought) {
        return static_cast<int>(pig.hireCost + pig.baseCostHp + pig.hireCost * pig.addPercentHp / 100 * bought);
    };
    const int secondAttack = static_cast<int>(pig.hireCost + pig.baseCostAtk + pig.hireCost * pig.addPercentAtk / 100);
    // Two times the hire cost is no mistake for two buddies: the first attack level costs as much
    // as the hire itself. The five payments are the hire, two attack levels and two health levels.
    EXPECT_EQ(profile.Balance(Coins), kRich - 2 * hire - secondAttack - health(1) - health(2));
    EXPECT_EQ(SavedBuddy(1)["levelAtk"], 2);
    EXPECT_EQ(SavedBuddy(1)["levelHp"], 3);

    // Starting again proves that the card is rebuilt from the save, and that the refund below
    // covers levels bought in an earlier session.
    Launch();
    Hire(2, 1);
    Tap("Card0.Add");
    Inspect("prepare-cards");
    EXPECT_EQ(Text("Card1.HpLevel"), "Lv3");
    Tap("Card1.Remove");
    Tap("Card2.Remove");
    // Sending both home returns the hire costs and the price of the levels as well, so the purse
    // is back at its starting sum.
    EXPECT_EQ(profile.Balance(Coins), kRich);
    EXPECT_TRUE(Game().GetPlayersList().empty());
    EXPECT_TRUE(IsReachable("Card1.Add"));
}

// A skill that buffs the whole party refreshes the cards once, after its last unit; what they show is what it did.
TEST_F(BattleInterfaceTest, ACardShowsAPartysBuffOnceItIsWhole) {
    Launch();
    Hire(0, 0);
    Gameplay::Players& pig = *Game().GetPlayersList().front();
    const float before = pig.GetTotalDamage();
    UIManager::Instance().RefreshCardsOnceAfter([&] {
        pig.SetBuff(StatType::BaseATK, 100, true);
        // The nested call ends before the outer one does, and its end must not refresh the cards.
        // The label therefore still shows the old damage on the next line, although both buffs are
        // set.
        UIManager::Instance().RefreshCardsOnceAfter([&] { pig.SetBuff(StatType::BaseATK, 100, true); });
        EXPECT_EQ(Text("Card0.Damage"), fmt::format("{:.0f}", before)) << "refreshed before the last change";
    });
    // Without a real change in damage, the label checks before and after would pass even if no
    // refresh took place.
    EXPECT_NE(pig.GetTotalDamage(), before);
    EXPECT_EQ(Text("Card0.Damage"), fmt::format("{:.0f}", pig.GetTotalDamage()));
}

TEST_F(BattleInterfaceTest, EveryRowOfTheHireListIsATargetAlongItsWholeLength) {
    Launch();
    // Converts canvas units to pixels, since the driver reports control sizes in pixels. On a
    // screen half as tall as the canvas the factor is 0.5, and the 160 units asked for below
    // become 80 pixels.
    const float pixelsPerUnit = World::Get().screen.size.y / Core::CanvasScalerAutoX::CanvasSize().y;
    for (int card = 0; card < Data::kFormationSlots; ++card) {
        Tap(fmt::format("Card{}.Add", card));
        Inspect(fmt::format("hire-list-{}", card));
        const auto controls = driver->Controls();
        const auto row =
            std::ranges::find(controls, fmt::format("Card{}.Hire0", card), &Tools::Driver::ControlInfo::name);
        ASSERT_NE(row, controls.end());
        EXPECT_GE(row->rect.Size().y, 160 * pixelsPerUnit);
        // Its far end, where a corner button would sit.
        driver->Tap(row->rect.At({0.97f, 0.5f}));
        driver->Wait(0.4f);
        EXPECT_TRUE(IsReachable(fmt::format("Card{}.Remove", card))) << "card " << card << " hired nobody";
    }
}

TEST_F(BattleInterfaceTest, NothingIsSoldBeyondThePurseOrTheTopLevel) {
    // The Pig is at the top of both attack and health. The Rooster has reached attack level 5,
    // where its card offers an evolution in place of a plain level.
    profile.PatchSave("BuddyGameplayData", {{"Buddies", {Buddy("Pig", 25, 10), Buddy("Rooster", 5, 1)}}});
    Launch();
    Inspect("prepare-top-levels");
    EXPECT_FALSE(IsReachable("Card0.Attack"));
    EXPECT_FALSE(IsReachable("Card0.Health"));
    EXPECT_EQ(Text("Card0.HealthCost"), "MAX");
    const Data::CharacterDataSO& rooster = Character("Rooster");
    EXPECT_EQ(Text("Card1.EvolutionCost"), fmt::format("{}", rooster.baseEvoCost + rooster.additionalEvoCost));

    Quit();
    // One coin short of a Pig. The row in the list can still be tapped, but nobody joins: the
    // party stays at the two saved buddies and the balance does not move.
    const int almost = static_cast<int>(Character("Pig").hireCost) - 1;
    profile.SetBalance(Coins, almost);
    Launch();
    Hire(2, 0);
    Inspect("prepare-poor");
    EXPECT_EQ(profile.Balance(Coins), almost);
    EXPECT_EQ(Game().GetPlayersList().size(), 2u);
    EXPECT_FALSE(IsReachable("Card1.Attack"));
    EXPECT_FALSE(IsReachable("Card1.Health"));
}

TEST_F(BattleInterfaceTest, AChiLevelIsPaidForAndKept) {
    Launch();
    // Read before the tap, because the upgrade changes the level that the price is asked for.
    const int price = static_cast<int>(Game().GetChiCost());
    const std::string before = Text("Battle.ChiRate");
    Tap("Battle.Chi");
    const std::string after = Text("Battle.ChiRate");
    EXPECT_GT(std::stof(after), std::stof(before));
    EXPECT_EQ(profile.Balance(Coins), kRich - price);
    Launch();
    EXPECT_EQ(Text("Battle.ChiRate"), after);
}

TEST_F(BattleInterfaceTest, TheChiRateIsWhatTheBarBringsInARun) {
    Launch();
    Tap("Battle.Chi");
    const float shown = std::stof(Text("Battle.ChiRate"));
    // No wait after the tap, so that the ten measured seconds start together with the run. A shown
    // rate of 0.5 would have to bring 5 chi, give or take 1.5.
    Tap("Battle.Start", 0);
    constexpr float kSeconds = 10;
    driver->Wait(kSeconds);
    ASSERT_TRUE(Game().isStart) << "the hero fell";
    EXPECT_NEAR(Game().GetChiAmount(), shown * kSeconds, 1.5f);
}

TEST_F(BattleInterfaceTest, SkillButtonsFollowThePartyAndChargeOncePerCast) {
    Launch();
    Hire(0, 0);
    Hire(1, 0);
    Tap("Battle.Start");
    EXPECT_FALSE(IsReachable("Skill.0"));
    EXPECT_FALSE(IsReachable("Battle.Exit")) << "there is no leaving the first stage";
    Game().IncreaseChi(30);
    EXPECT_TRUE(IsReachable("Skill.0"));
    EXPECT_FALSE(IsReachable("Skill.1")) << "two of a kind share a button";

    const float chi = Game().GetChiAmount();
    // Both clicks land before a frame passes, yet chi drops by a single skill cost. That one cast
    // still reaches both Pigs, as the loop below checks.
    DoubleTap("Skill.0");
    EXPECT_EQ(Game().GetChiAmount(), chi - Character("Pig").chiSkillCost);
    driver->Wait(0.2f);
    for (const auto& pig : Game().GetPlayersList()) EXPECT_TRUE(pig->IsSkillActive());

    // The buttons follow changes made during the run: a Rooster adds a second one, and sending it
    // home takes that button away again.
    Hire(2, 1);
    EXPECT_TRUE(IsReachable("Skill.1"));
    Tap("Skill.Hero", 0.2f);
    Inspect("run-skills");
    Tap("Card2.Remove");
    EXPECT_FALSE(IsReachable("Skill.1"));
}

TEST_F(BattleInterfaceTest, TheDogsSkillIsShownAndCannotBePressed) {
    profile.PatchSave("BuddyGameplayData",
                      {{"Buddies", {Buddy("Dog", 0, 1), Buddy("Rat", 0, 1), Buddy("Dragon", 0, 1)}}});
    LaunchAtStage(15);
    Tap("Battle.Start", 2);
    UIManager::Instance().EnableAllAdsButton();
    // Enough chi for the Dragon's button to light up, which shows that the Dog's button is dark
    // because its skill is passive and not for want of chi.
    Game().IncreaseChi(120);
    driver->Wait(0.3f);
    Inspect("run-passive");
    EXPECT_EQ(Text("Skill.0Cost"), "Passive");
    EXPECT_FALSE(IsReachable("Skill.0"));
    EXPECT_TRUE(IsReachable("Skill.2"));
}

TEST_F(BattleInterfaceTest, TheCardOfAFallenBuddyIsKeptForIt) {
    Launch();
    Hire(0, 0);
    Tap("Card0.Attack");
    Tap("Battle.Start");
    Game().GetPlayersList().front()->Object().Get<Gameplay::HitableObject>()->Dead();
    // The Pig hired during the run must go to the second slot. Were the fallen one's card treated
    // as free, the newcomer would overwrite its saved attack level, which the end of the test
    // expects to be 1 in slot 0 and 0 in slot 1.
    Hire(1, 0);
    Inspect("run-fallen");
    for (const char* control : {"Card0.Add", "Card0.Attack", "Card0.Remove"}) EXPECT_FALSE(IsReachable(control));

    LoseWith(0);
    Tap("Lose.Retry");
    driver->Until("Card0.Attack");
    EXPECT_EQ(Game().GetPlayersList().size(), 2u);
    EXPECT_EQ(SavedBuddy(0)["levelAtk"], 1);
    EXPECT_EQ(SavedBuddy(1)["levelAtk"], 0);
}

TEST_F(BattleInterfaceTest, ALostRunIsBankedOnceAndDoubledByAnAd) {
    Launch();
    DoubleTap("Battle.Start");
    driver->Wait(1);
    EXPECT_EQ(profile.Events("game_start").size(), 1u);
    LoseWith(700);
    Inspect("lose");
    EXPECT_EQ(Text("Lose.Coins"), "700");
    DoubleTap("Lose.Retry");
    // A further try for the ad after the retry has been chosen. It may neither bank the 700 coins
    // again nor log an ad request, which is why only two requests are counted at the end.
    UIManager::Instance().TryAd(true);
    driver->Wait(1);
    Inspect("curtain");
    driver->Until("Battle.Start");
    EXPECT_EQ(profile.Balance(Coins), kRich + 700);

    Tap("Battle.Start");
    LoseWith(300);
    Tap("Lose.Double");
    WatchAd();
    Tap("Battle.Start");
    // The 300 coins count twice for the watched ad: 700 + 600 = 1300. The 50 of the last run count
    // once, because its ad is closed early, which gives 1350.
    EXPECT_EQ(profile.Balance(Coins), kRich + 1300);

    LoseWith(50);
    Tap("Lose.Double");
    Tap("Ad.Close");
    driver->Until("Battle.Start");
    EXPECT_EQ(profile.Balance(Coins), kRich + 1350) << "an ad left early is a plain retry";
    EXPECT_EQ(profile.Events("request_ads").size(), 2u);
    EXPECT_THAT(profile.Events("complete_ads"), ElementsAre(nlohmann::json{{"ad_type", "double-coin"}}));
}

TEST_F(BattleInterfaceTest, ARetryAsksForAnInterstitialFromTheThirdStageUnlessAnAdWasJustWatched) {
    // Plays one run from start button to start button, leaves it by the given choice and returns
    // the saved count of interstitial requests so far.
    const auto requestsAfter = [&](const std::string& choice) {
        Tap("Battle.Start");
        LoseWith(10);
        Tap(choice);
        WatchAd();
        driver->Until("Battle.Start");
        return profile.Preference("AdManager_Interstitial_Counter");
    };
    profile.SetPreference("AdManager_Interstitial_Counter", 0);
    LaunchAtStage(1);
    EXPECT_EQ(requestsAfter("Lose.Retry"), 0);

    Quit();
    LaunchAtStage(2);
    EXPECT_EQ(requestsAfter("Lose.Retry"), 1);
    // Doubling plays a rewarded ad, so no interstitial is asked for on top. The exit on the next
    // line comes too soon after that ad and adds nothing either.
    EXPECT_EQ(requestsAfter("Lose.Double"), 1);
    EXPECT_EQ(requestsAfter("Lose.Exit"), 1);
    driver->Wait(5);
    EXPECT_EQ(requestsAfter("Lose.Retry"), 2) << "the quiet after a watched ad runs out";
}

// Nobody is killed by hand here: the hero fights until he falls, for which the driver allows up to
// 600 seconds. With 40 coins gathered, a retry would add 40 to the balance and a doubling 80.
TEST_F(BattleInterfaceTest, AnOutmatchedHeroFallsAndBanksWhatHeGatheredTwiceForAnAd) {
    profile.PatchSave("BuddyGameplayData", {{"Buddies", {Buddy("Rooster", 10, 1)}}});
    LaunchAtStage(5);
    for (const auto& [choice, times] : {std::pair{"Lose.Retry", 1}, {"Lose.Double", 2}}) {
        const int before = profile.Balance(Coins);
        Tap("Battle.Start");
        driver->Until(choice, 600);
        const int gathered = Game().GetCoin();
        EXPECT_GT(gathered, 0);

        // An impatient finger comes down twice on the same spot.
        const auto controls = driver->Controls();
        // The spot is worked out once, before the first tap. The second tap then hits whatever has
        // come up at that place, and it must not bank the coins or request the ad a second time.
        const Vec2 spot = std::ranges::find(controls, choice, &Tools::Driver::ControlInfo::name)->rect.Center();
        for (int taps = 0; taps < 2; ++taps) driver->Tap(spot);
        WatchAd();
        driver->Until("Battle.Start");
        EXPECT_EQ(profile.Balance(Coins), before + times * gathered) << choice;
    }
    EXPECT_EQ(profile.Events("game_over").size(), 2u);
    EXPECT_EQ(std::ranges::count(profile.Events("request_ads"), nlohmann::json{{"ad_type", "double-coin"}}), 1);
}

TEST_F(BattleInterfaceTest, AnExitDropsTheCoinsAndLeavesNoChiToTheNextRun) {
    LaunchAtStage(1);
    Tap("Battle.Start");
    Game().IncreaseCoin(500);
    DoubleTap("Battle.Exit");
    ASSERT_TRUE(driver->WaitFor([] { return UIManager::Instance().IsPreparing(); }));
    EXPECT_EQ(profile.Balance(Coins), kRich);

    // Started directly and not by a tap, so that no waiting for the button blurs the measurement.
    UIManager::Instance().StartGame();
    const float perPoint = Game().GetChiRegenDuration();
    // Just short of the time for one point. A fraction carried over from the abandoned run would
    // complete a point by now. The second wait brings the total to 2.5 times that duration, half a
    // point away from either neighbour, so a few frames more or less still show 2.
    driver->Wait(perPoint * 0.95f);
    EXPECT_EQ(Game().GetChiAmount(), 0);
    driver->Wait(perPoint * 1.55f);
    EXPECT_EQ(Text("Battle.ChiHeld"), "2");
}

TEST_F(BattleInterfaceTest, AWinLeavesOnePouchAndIsClaimedOnce) {
    Launch();
    Tap("Battle.Start");
    Game().IncreaseCoin(300);
    while (Game().isStart) Game().DestroyEnemyCurrentBaseCamp();
    driver->Until("Win.Claim");
    driver->Wait(1);
    Inspect("win");
    // Taken from the same function and stats as the game's own value. The balance after the claim
    // is this pouch alone: neither the 90 000 coins from before nor the 300 of the run are added
    // to it.
    const int pouch = Managers::StatHandler::GetPouchCapacity(1, Data::Config::Get().pouchStats);

    int resets = 0;
    // Counts how often the game returns to its start state, since a double claim could pass the
    // balance check and still reset twice.
    Game().OnStartState.Subscribe(Game(), [&] { ++resets; });
    DoubleTap("Win.Claim");
    driver->Wait(4);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(profile.Balance(Coins), pouch);
    EXPECT_EQ(Text("Battle.Stage"), Data::Config::Get().stages[1].stageName);
}

TEST_F(BattleInterfaceTest, TheEndPanelsSayWhatARunLeavesInAmountsThatFit) {
    // One row holds the purse before the run, the coins of the run and the three texts expected
    // for them. The rich case gathers 17 228 + 9 899 = 27 127, shown as 27.1K, and leaves 25 327
    // behind once a pouch of 1 800 is taken off. The poor case has 300, less than a pouch, and is
    // topped up.
    struct Case {
        int balance, runCoins;
        const char *runShown, *gathered, *note;
    };
    for (const Case& win :
         {Case{17'228, 9'899, "9 899", "27.1K", "25.3K coins stay behind: you travel on with one full pouch."},
          Case{0, 300, "300", "300", "You travel on with one full pouch, filled up for you."}}) {
        // Names the starting balance in a failure message, so it is clear which of the two rows
        // failed.
        SCOPED_TRACE(win.balance);
        Quit();
        profile.SetBalance(Coins, win.balance);
        Launch();
        EXPECT_THAT(Text("Battle.PouchHint"), testing::HasSubstr("one full pouch of 1 800 coins"));
        Tap("Battle.Start");
        Game().IncreaseCoin(win.runCoins);
        driver->Wait(0.5f);
        EXPECT_EQ(Text("Battle.Coins"), win.runShown);
        while (Game().isStart) Game().DestroyEnemyCurrentBaseCamp();
        driver->Until("Win.Claim");
        driver->Wait(1);
        Inspect(fmt::format("win-{}", win.balance > 0 ? "rich" : "poor"));
        EXPECT_EQ(Text("Win.Gathered"), win.gathered);
        EXPECT_EQ(Text("Win.Pouch"), "1 800");
        EXPECT_THAT(Text("Win.Note"), testing::StartsWith(win.note));
    }

    Launch();
    Tap("Battle.Start");
    // Shortened amounts keep three digits and are rounded: 104 690 becomes 105K, just as 27 127
    // becomes 27.1K above.
    LoseWith(104'690);
    Inspect("lose-rich");
    EXPECT_EQ(Text("Lose.Coins"), "105K");
    EXPECT_EQ(Text("Battle.Coins"), "105K");
}

TEST_F(BattleInterfaceTest, ARetryBringsAdOffersThatRestAfterAPress) {
    // Neither value is a usable moment: one is not a number and the other is the largest signed
    // 64-bit integer. Both offers still have to appear.
    profile.SetPreference("CoinAdLastPress", "yesterday");
    profile.SetPreference("ChiAdLastPress", "9223372036854775807");
    LaunchAtStage(1);
    EXPECT_FALSE(IsReachable("Battle.CoinAd"));
    Tap("Battle.Start");
    LoseWith(400);
    Tap("Lose.Retry");
    driver->Until("Battle.CoinAd");
    Inspect("prepare-offer");
    Tap("Battle.CoinAd");
    WatchAd();
    // The 400 coins come from the lost run and the 1200 from the ad. The press also sends the
    // offer into its rest at once.
    EXPECT_EQ(profile.Balance(Coins), kRich + 400 + 1200);
    EXPECT_FALSE(IsReachable("Battle.CoinAd"));

    Tap("Battle.Start", 1);
    Inspect("run-offer");
    Tap("Battle.ChiAd");
    WatchAd();
    // At least, not exactly, because chi keeps coming in during the run.
    EXPECT_GE(Game().GetChiAmount(), UIManager::kAdChi);

    // The rest has to survive a new start. A label beginning with 09: means that less than one of
    // its ten minutes has passed, and moving the calendar by 600 seconds ends it.
    Launch();
    Tap("Battle.Start");
    LoseWith(10);
    Tap("Lose.Retry", 3);
    Inspect("prepare-offer-resting");
    EXPECT_THAT(Text("Battle.CoinAd"), testing::StartsWith("09:"));
    EXPECT_FALSE(IsReachable("Battle.CoinAd"));
    driver->MoveCalendar(600);
    driver->Until("Battle.CoinAd", 1);
}

TEST_F(BattleInterfaceTest, AnAdOfferPressedAheadOfTheClockRestsItsTenMinutesFromTheFirstLook) {
    // Pressed with the clock far ahead, or before it was set back: 2100-01-01, in ten-millionths since year 1.
    profile.SetPreference("CoinAdLastPress", "662380416000000000");
    LaunchAtStage(1);
    Tap("Battle.Start");
    LoseWith(400);
    Tap("Lose.Retry");
    driver->Wait(2);
    // The countdown starts from the present and not from the saved moment, which would keep the
    // offer away for decades.
    EXPECT_THAT(Text("Battle.CoinAd"), testing::StartsWith("09:"));
    EXPECT_TRUE(profile.Preference("CoinAdLastPressStandIn").is_string()) << "where earlier versions keep it";
    driver->MoveCalendar(600);
    driver->Until("Battle.CoinAd", 5);
}

TEST_F(BattleInterfaceTest, TheSpeedUpBudgetCountsRealSecondsAndOutlastsAFreeze) {
    profile.SetPreference(UIManager::kUiSpeedUpLeftKey, 4);
    LaunchAtStage(1);
    Tap("Battle.Start");
    Tap("Battle.Speed", 1.5f);
    Inspect("run-fast");
    EXPECT_EQ(Time().scale, 2);
    // At double speed 1.5 real seconds are 3 game seconds. Counting real time leaves 3 of the 4
    // seconds, where counting game time would leave 1.
    EXPECT_EQ(Text("Battle.SpeedLeft"), "00:03");

    Tap("Settings.Open", 5);
    // Asks for a freeze while the settings are already open. Closing them must still bring back
    // the double speed that was on before, and the five seconds spent there must cost nothing.
    UIManager::Instance().TimeStop();
    EXPECT_EQ(profile.Preference(UIManager::kUiSpeedUpLeftKey), 3);
    Tap("Settings.Close");
    EXPECT_EQ(Time().scale, 2);
    driver->Wait(3.5f);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(profile.Preference(UIManager::kUiSpeedUpLeftKey), 0);
}

TEST_F(BattleInterfaceTest, ShortStretchesAtDoubleSpeedAddUp) {
    profile.SetPreference(UIManager::kUiSpeedUpLeftKey, 100);
    LaunchAtStage(1);
    Tap("Battle.Start");
    // Each stretch lasts 0.9 s and the few frames of the tap that ends it: under 5 s in all.
    for (int stretch = 0; stretch < 5; ++stretch) {
        Tap("Battle.Speed", 0.9f);
        Tap("Battle.Speed", 0.1f);
    }
    // No stretch reaches a whole second, so dropping the fractions would leave the budget at 100.
    // Added up, the five come to between 4 and 5 seconds, which takes off 4. The half second that
    // follows carries the sum past 5.
    EXPECT_EQ(profile.Preference(UIManager::kUiSpeedUpLeftKey), 96);
    Tap("Battle.Speed", 0.5f);
    Tap("Battle.Speed");
    EXPECT_EQ(profile.Preference(UIManager::kUiSpeedUpLeftKey), 95) << "what was left over counts too";
}

TEST_F(BattleInterfaceTest, EveryWayOutOfTheOfferOfMoreSpeedUnfreezesTheGame) {
    // With nothing left in the budget, the speed button opens the offer and freezes the game.
    profile.SetPreference(UIManager::kUiSpeedUpLeftKey, 0);
    Launch();
    Tap("Battle.Start");
    Tap("Battle.Speed");
    Inspect("speed-offer");
    EXPECT_EQ(Time().scale, 0);
    Tap("SpeedUp.Close");
    EXPECT_EQ(Time().scale, 1);

    // The second way out: the ad is opened but closed early, which brings normal speed back and
    // grants nothing.
    for (const char* control : {"Battle.Speed", "SpeedUp.Watch", "Ad.Close"}) Tap(control);
    EXPECT_EQ(Time().scale, 1);

    for (const char* control : {"Battle.Speed", "SpeedUp.Watch"}) Tap(control);
    WatchAd();
    EXPECT_EQ(Time().scale, 2);
    EXPECT_GT(UIManager::Instance().GetLocalTimerLeft(), 590);
    // The end of a run puts the speed back to normal even though plenty of the granted time
    // remains.
    LoseWith(0);
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(BattleInterfaceTest, AGuardianRunKeepsItsOwnCardsAndCoins) {
    profile.SetBalance(CoinGuardian, kRich);
    profile.SetBalance(BossKey, 2);
    LaunchAtStage(1);
    Hire(0, 0);
    // Read after the Pig is paid for, so that a later difference could only come from the guardian
    // run.
    const int coins = profile.Balance(Coins);
    for (const char* control : {"Tab.Boss", "Guardian.Choose"}) Tap(control);
    Hire(0, 1);
    Tap("Guardian.Start", 2);
    Tap("Card0.Attack");
    Inspect("run-guardian");
    // Twice the hire cost again: one for the Rooster and one for its first attack level, both paid
    // in guardian coins.
    EXPECT_EQ(profile.Balance(CoinGuardian), kRich - 2 * static_cast<int>(Character("Rooster").hireCost));

    LoseWith(100);
    // The wait ends while the banked coins are still on their way across the screen, so their
    // images can be counted by sprite. They have to be guardian coins, not the ordinary kind.
    Tap("Lose.Retry", 1.3f);
    const auto flying = UI::FlyingCurrency::Instance->uiCanvas->GetAllBelow<Image>();
    const Sprite guardianCoin = Data::Config::Get().currencyConfig.GetSprite(CoinGuardian);
    EXPECT_EQ(std::ranges::count(flying, guardianCoin, &Image::GetSprite), 10);
    driver->Until("Battle.CoinAd");
    Inspect("guardian-offer");
    EXPECT_EQ(Text("Card0.AttackCost"), fmt::format("{:.0f}", BuddyCard::GetCostAtkBuddy("Rooster", 1)));
    Tap("Tab.Battle");
    EXPECT_EQ(SavedBuddy(0)["name"], "Pig");
    EXPECT_EQ(SavedBuddy(0)["levelAtk"], 0);
    EXPECT_EQ(profile.Balance(Coins), coins);

    // The deck editor sends the party home, whichever tab was open before it.
    Tap("Tab.Boss");
    // Called from the guardian tab, yet it has to refund the Pig of the ordinary party, which
    // brings the coins back to the full starting sum.
    UIManager::Instance().RemoveAllBuddies();
    EXPECT_EQ(profile.Balance(Coins), kRich);
}

TEST_F(BattleInterfaceTest, AGuardianWinReturnsToTheListingAndLeavesTheStageAsItWas) {
    profile.SetBalance(CoinGuardian, kRich);
    profile.SetBalance(BossKey, 2);
    // Progress this high lets the win panel follow the start with no damage dealt by the test. The
    // two chi levels below differ, so that a mix-up between the two modes shows.
    profile.PatchSave("GuardianPlayerData", {{"damageProgress", 1'000'000'000}});
    profile.PatchSave("BuddyGameplayData", {{"Buddies", {Buddy("Pig", 3, 2)}},
                                            {"GuardianBuddies", {Buddy("Rooster", 4, 1)}},
                                            {"LevelChiUpgrade", 2},
                                            {"LevelChiGuardian", 3}});
    LaunchAtStage(1);
    for (const char* control : {"Tab.Boss", "Guardian.Choose", "Guardian.Start", "Win.Claim"}) Tap(control);
    Tap("Reward.Close", 2);
    // The map would be the wrong place to land after a guardian; the listing with its choose
    // button is expected.
    EXPECT_FALSE(IsReachable("Map.Close"));
    EXPECT_EQ(profile.Balance(CoinGuardian),
              Managers::StatHandler::GetPouchCapacity(1, Data::Config::Get().pouchStats));
    EXPECT_EQ(profile.Balance(Coins), kRich);

    Tap("Guardian.Choose");
    EXPECT_TRUE(IsReachable("Card0.Add")) << "the next guardian is met with a new party";
    // The guardian chi level of 3 is gone together with the guardian party, while the ordinary
    // level of 2 is still there when the battle tab is opened below.
    EXPECT_EQ(Game().GetChiLevel(), 0);

    Tap("Tab.Battle");
    Tap("Battle.Start", 1);
    Inspect("run-after-guardian");
    EXPECT_EQ(Game().currentStage, 1);
    EXPECT_EQ(Game().GetChiLevel(), 2);
    EXPECT_EQ(Text("Card0.HpLevel"), "Lv2");
    EXPECT_TRUE(driver->WaitFor([] { return !Game().GetEnemyList().empty(); })) << "the camps are back";
}

}  // namespace
}  // namespace Brindlecove::Testing
