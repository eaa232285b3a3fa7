/*
 * Plays the evolution choice from the tap that makes it due to the pick that is saved, with
 * restarts, ads, deaths and removals in between. A test writes a save, launches, and taps an
 * attack card until UIManager's allEvoProp offers a pair; it then compares the save with what the
 * live units hold. The pair is copied out through Choice() before an option is tapped, because
 * that copy is what later checks compare against. Some steps call UIManager, a card or a unit
 * directly instead of tapping.
 */
#include "data/Config.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/HitableObject.h"
#include "gameplay/units/Players.h"
#include "support/GameTest.h"
#include "ui/evolution/EvoCard.h"

namespace Brindlecove::Testing {
namespace {

using Data::EvoChoice;
using Data::EvoType;
using Gameplay::GameManager;
using Gameplay::UIManager;
using nlohmann::json;
using testing::ElementsAre;

class EvolutionTest : public GameTest {
protected:
    /// A Pig that holds those of its abilities, one tap short of its next evolution.
    static json RipePig(const std::vector<int>& abilities = {}) {
        // Each entry's level is the size of the array before the push, so {3, 0, 1} is held at
        // levels 0, 1 and 2.
        json held = json::array();
        for (const int index : abilities)
            held.push_back({{"evoType", 1}, {"abilitiesIndex", index}, {"level", held.size()}, {"buddyId", 0}});
        // An evolution falls due on the tap after each fifth attack level. With nothing held the
        // Pig starts at 5 and the tap to 6 opens the choice; with three held it starts at 20 and
        // the tap to 21 opens the fourth.
        return {{"name", "Pig"}, {"levelAtk", 5 * (held.size() + 1)}, {"levelHp", 1}, {"evoChoice", held}};
    }

    // The position in the list is the slot, so an entry with an empty name keeps a slot vacant.
    // All of it must be written before Launch(), which starts the game on this save.
    void LaunchWith(const std::vector<json>& buddies) {
        profile.SetBalance(InventoryKey::Coins, 900'000);
        profile.SetBalance(InventoryKey::AdsToken, 0);
        profile.PatchSave("BuddyGameplayData", {{"Buddies", buddies}, {"CurrentStage", 1}});
        Launch();
    }

    // Asks the singleton anew on each call, so no test keeps a reference to it across a Launch().
    static Gameplay::AllEvoProp& Choice() { return UIManager::Instance().allEvoProp; }
    static Gameplay::Players& Buddy(int slot) { return *GameManager::Instance().BuddyInSlot(slot); }
    static void Kill(Gameplay::Players& unit) { unit.Object().Get<Gameplay::HitableObject>()->Dead(); }
    json Saved(int slot) const { return profile.Save("BuddyGameplayData")["Buddies"][slot]; }
};

TEST_F(EvolutionTest, TwinsEvolveApartAndTheViewerShowsWhatEachTook) {
    LaunchWith({{{"name", ""}}, RipePig(), RipePig()});
    EXPECT_FALSE(IsReachable("Battle.Evolutions"));

    Tap("Card2.Attack");
    Inspect("evo-first-choice");
    const EvoChoice ability = *Choice().bonusEvo2;
    Tap("Evo.Option2");
    // Both Pigs have the same name and levels, so a save or a choice keyed by either would change
    // slot 1 as well.
    EXPECT_EQ(Saved(1)["levelAtk"], 5);
    EXPECT_EQ(Saved(1)["evoChoice"].size(), 0u);
    EXPECT_EQ(Saved(2)["evoChoice"].size(), 1u);

    Tap("Card1.Attack");
    // Rolls are random, so this goes on until the first option is an attack bonus, and gives up
    // after 100 tries.
    for (int roll = 0; roll < 100 && UI::GetEvo(*Choice().bonusEvo1)->bonusType != StatType::BaseATK; ++roll)
        UIManager::Instance().OnRerollEvoComplete(true);
    const Data::BonusEvo& might = *UI::GetEvo(*Choice().bonusEvo1);
    Tap("Evo.Option1");
    // Both twins are at attack level 6 by now, so the levels cancel out and the evolutions must
    // make the difference.
    EXPECT_GT(Buddy(1).GetTotalDamage(), Buddy(2).GetTotalDamage());
    EXPECT_THAT(profile.Events("evo_choice"), testing::SizeIs(2));

    Launch();
    Tap("Battle.Evolutions");
    // The viewer opens on slot 1, the first that is occupied, and after the restart it can know
    // the picks only from the save.
    EXPECT_THAT(Texts("Evolutions.Description"), ElementsAre(fmt::format("BaseATK +{}%", might.bonusValue)));
    EXPECT_FALSE(IsReachable("Evolutions.Buddy0"));
    EXPECT_FALSE(IsReachable("Evolutions.Slot1"));
    Tap("Evolutions.Buddy2");
    EXPECT_THAT(Texts("Evolutions.Description"), ElementsAre(UI::GetBuddyEvo(ability)->description));
    Tap("Evolutions.Close");
    EXPECT_TRUE(IsReachable("Battle.Start"));
}

TEST_F(EvolutionTest, AChoiceLeftOpenWhenTheGameClosesIsOfferedAtTheNextStart) {
    constexpr int kPurse = 10'000;
    profile.SetBalance(InventoryKey::Coins, kPurse);
    Launch();
    Tap("Card0.Add");
    Tap("Card0.Hire0");
    // A newly hired buddy starts at level 0, so the sixth tap is the one that opens its first
    // choice.
    for (int tap = 0; tap < 6; ++tap) Tap("Card0.Attack", 0.05f);
    ASSERT_TRUE(IsReachable("Evo.Option1"));
    EXPECT_EQ(Saved(0)["levelAtk"], 6);

    Launch();
    ASSERT_TRUE(IsReachable("Evo.Option2")) << "the evolution was paid for";
    Inspect("evo-owed-choice");
    const EvoChoice ability = *Choice().bonusEvo2;
    Tap("Evo.Option2");
    EXPECT_THAT(Buddy(0).CurrentEvos(), ElementsAre(ability));
    EXPECT_EQ(Saved(0)["evoChoice"].size(), 1u);

    Launch();
    EXPECT_FALSE(IsReachable("Evo.Option2")) << "nothing more is owed";
    // Removal refunds the hire and all six levels, so the purse is back to exactly what it was,
    // evolution or not.
    Tap("Card0.Remove");
    EXPECT_EQ(profile.Balance(InventoryKey::Coins), kPurse);
}

TEST_F(EvolutionTest, AChoiceOfferedAgainAfterARestartShowsTheSamePair) {
    LaunchWith({RipePig({1})});
    Tap("Card0.Attack");
    // Returns copies, because the pair has to be compared after Launch() has replaced what is on
    // offer.
    const auto pair = [] { return std::pair(*Choice().bonusEvo1, *Choice().bonusEvo2); };
    // Round 0 restarts on the first pair, round 1 on a rerolled one, and round 2 checks that the
    // rerolled pair holds for a second restart.
    for (int restart = 0; restart < 3; ++restart) {
        // The reroll is paid for with an ad; a restart is not a free one.
        if (restart == 1) UIManager::Instance().OnRerollEvoComplete(true);
        const auto shown = pair();
        Launch();
        ASSERT_TRUE(IsReachable("Evo.Option1"));
        EXPECT_EQ(pair(), shown) << "after restart " << restart;
    }
    const EvoChoice ability = *Choice().bonusEvo2;
    Tap("Evo.Option2");
    Launch();
    EXPECT_FALSE(IsReachable("Evo.Option1"));
    EXPECT_EQ(Buddy(0).CurrentEvos().back(), ability);
}

TEST_F(EvolutionTest, AWatchedAdRollsAnotherPairOfWhatTheBuddyLacks) {
    // With 3, 0 and 1 held, ability 2 is the only one left. The second option is therefore the
    // same after every roll, at level 3, and only the first can change.
    LaunchWith({RipePig({3, 0, 1})});
    Tap("Card0.Attack");
    Inspect("evo-last-choice");
    EvoChoice boost = *Choice().bonusEvo1;

    Tap("Evo.Reroll");
    Tap("Ad.Close");
    EXPECT_EQ(Choice().bonusEvo1, boost) << "the ad was left early";
    Tap("Evo.Reroll", 6);
    // The first pass checks the roll that the ad paid for; each later one checks the direct roll
    // made at the end of the pass before.
    for (int roll = 0; roll < 20; ++roll) {
        EXPECT_NE(Choice().bonusEvo1, boost);
        boost = *Choice().bonusEvo1;
        EXPECT_EQ(Choice().bonusEvo2, (EvoChoice{EvoType::Buddy, 2, 3, BuddyId::Pig}));
        UIManager::Instance().OnRerollEvoComplete(true);
    }
    EXPECT_TRUE(profile.Events("request_ads").empty());

    Tap("Evo.Option1");
    Tap("Battle.Evolutions");
    Tap("Evolutions.Slot2");
    Inspect("evo-viewer");
}

TEST_F(EvolutionTest, AFallenBuddyHasItsChoiceAfterTheRetry) {
    LaunchWith({RipePig(), RipePig()});
    Tap("Battle.Start");
    Tap("Card1.Attack");
    // The choice is still open when its buddy and then the monkey fall, so the pick is made for a
    // unit that is already dead.
    Kill(Buddy(1));
    Kill(GameManager::Instance().GetMonkeyPlayer());
    driver->Wait(2);
    const EvoChoice ability = *Choice().bonusEvo2;
    Tap("Evo.Option2");
    Tap("Lose.Retry", 3);
    EXPECT_THAT(Buddy(0).CurrentEvos(), testing::IsEmpty());
    EXPECT_THAT(Buddy(1).CurrentEvos(), ElementsAre(ability));
}

TEST_F(EvolutionTest, AChoiceNeverLandsOnAnotherUnit) {
    LaunchWith({RipePig(), RipePig()});
    Tap("Card0.Attack");
    // Slot 0 is emptied and filled again while the choice is open. The newcomer did not pay for
    // it, so neither the unit nor its save may receive the pick.
    Gameplay::BuddyCard& card = *UIManager::Instance().buddyCards[0];
    card.RemoveButton();
    card.OnClickAddBuddy(0);
    Tap("Evo.Option2");
    EXPECT_THAT(Buddy(0).CurrentEvos(), testing::IsEmpty());
    EXPECT_EQ(Saved(0)["evoChoice"].size(), 0u);

    Tap("Battle.Start");
    Tap("Card1.Attack");
    // Here the run ends under an open choice, but the buddy that paid still stands in its slot, so
    // the pick must reach slot 1 and no other.
    UIManager::Instance().ExitGameplay();
    driver->Wait(3);
    Tap("Evo.Option1");
    EXPECT_THAT(Buddy(0).CurrentEvos(), testing::IsEmpty()) << "the one that paid is offered it again";
    EXPECT_THAT(Buddy(1).CurrentEvos(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Brindlecove::Testing
