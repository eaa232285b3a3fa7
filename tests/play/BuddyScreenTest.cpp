/*
 * Plays the buddy screen as a player would: a test prepares the saved profile, launches the game,
 * taps named widgets, then compares the shown text, the save and the units in battle. Changes to
 * the save come before a launch, so that the game starts from them. The tests build on a starting
 * deck of Pig, Rooster and two empty slots, and on Pig being the buddy that an upgrade acts on
 * until another is tapped.
 */
#include "data/Config.h"
#include "managers/StatHandler.h"
#include "support/GameTest.h"
#include "ui/buddy/BuddyDisplayManager.h"
#include "ui/buddy/Roster.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BuddyId;

class BuddyScreenTest : public GameTest {
protected:
    /// At the stage where the Rabbit has just joined.
    void Open() {
        // CurrentStage counts from 0 and unlockedAt from 1, so a buddy who joins at stage 3 needs
        // a 2 here.
        profile.PatchSave("BuddyGameplayData", {{"CurrentStage", UI::CharacterOf(Rabbit).unlockedAt - 1}});
        Launch();
        Tap("Tab.Buddy");
    }

    // The slot is chosen first, since the tap on a buddy fills the chosen slot. A buddy who is
    // already in the deck moves, and the slot left behind takes whoever stood in the new one, or
    // None.
    void Put(int position, BuddyId buddy) {
        Tap(fmt::format("Deck.Slot{}", position));
        Tap("Deck." + EnumName(buddy));
    }

    // Reads the save and not the screen, so a change counts once it is stored. Empty slots come
    // back as None, which keeps positions comparable.
    std::vector<BuddyId> SavedDeck() const {
        const auto save = profile.Save("BuddyData");
        std::vector<BuddyId> deck;
        for (const auto& slot : save["CurrentDeck"]) deck.push_back(BuddyId{slot["Id"].get<int>()});
        return deck;
    }

    // Gives 0 when no unit has that name, which the deck test below uses to tell that a buddy has
    // left the field.
    float HealthOf(const std::string& unitName) const {
        for (const auto& unit : driver->Units())
            if (unit.name == unitName) return unit.maxHealth;
        return 0;
    }
};

TEST_F(BuddyScreenTest, ALockedBuddySaysWhenItJoinsAndIsNotSelected) {
    Open();
    Inspect("buddy-roster");
    Tap("Buddy.Rabbit");
    Tap("Buddy.Dragon", 2);
    // The second tap must not stack a second toast: ElementsAre accepts exactly one text.
    Tap("Buddy.Dragon", 2);
    Inspect("buddy-locked");
    EXPECT_THAT(Texts("Buddy.Toast"),
                ElementsAre(fmt::format("Unlocked in Stage: {}", UI::CharacterOf(Dragon).unlockedAt)));
    EXPECT_THAT(Texts("Buddy.Name"), ElementsAre("Rabbit"));
    driver->Wait(1.2f);
    EXPECT_THAT(Texts("Buddy.Toast"), IsEmpty());
}

TEST_F(BuddyScreenTest, PaysAllThreeCostsOrNone) {
    const int level = Data::Config::Get().buddyLevelUpCost.gemBaseLevel;
    const auto price = UI::UpgradePrice::OfBuddy(Pig, level);
    profile.PatchSave("BuddyData", {{"Levels", std::vector(kBuddyCount, level)}});
    // The comparison yields 1 for Scroll and 0 otherwise: a price of 5 scrolls leaves 4, while the
    // other currencies cover their parts exactly.
    for (const auto& [currency, amount] : price.parts)
        profile.SetBalance(currency, amount - (currency == InventoryKey::Scroll));
    Open();
    Tap("Buddy.Upgrade");
    Inspect("buddy-short");
    EXPECT_FALSE(IsReachable("Abilities.LevelUp"));
    // The button is out of reach, so its handler is called directly: it has to refuse by itself
    // and take no gems.
    World::Get().Find<UI::BuddyAbilitiesPopup>()->OnLevelUpButtonPressed();
    EXPECT_EQ(profile.Balance(InventoryKey::Gems), price.parts[0].amount);
    EXPECT_EQ(UI::LevelOf(Pig), level);

    Quit();
    profile.SetBalance(InventoryKey::Scroll, price.parts[2].amount);
    Open();
    const auto& pigCard = *World::Get().Find<UI::BuddyCardView>();
    EXPECT_TRUE(pigCard.upArrow->IsActive());
    Tap("Buddy.Upgrade");
    Tap("Abilities.LevelUp", 0.2f);
    Inspect("buddy-levelled");
    EXPECT_THAT(Texts("Abilities.Gems"), IsEmpty());
    Tap("Abilities.Close");
    EXPECT_EQ(profile.Save("BuddyData")["Levels"][0], level + 1);
    for (const auto& part : price.parts) EXPECT_EQ(profile.Balance(part.currency), 0);
    EXPECT_FALSE(pigCard.upArrow->IsActive());
    EXPECT_THAT(Texts("Buddy.Health"),
                ElementsAre(UI::StatText(Managers::StatHandler::GetTotalBuddyHP(Pig, level + 1))));
}

TEST_F(BuddyScreenTest, EveryBuddyFitsItsPopup) {
    // Two billion is just under 2,147,483,647, the largest 32-bit signed integer, so the balances
    // are shown at nearly their widest without overflowing one.
    for (InventoryKey key : kEnumValues<InventoryKey>) profile.SetBalance(key, 2'000'000'000);
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", Data::Config::Get().stages.size() - 1}});
    Launch();
    Tap("Tab.Buddy");
    for (int i = 0; i < kBuddyCount; ++i) {
        Tap("Buddy." + EnumName(BuddyId{i}));
        Tap("Buddy.Upgrade");
        EXPECT_EQ(Texts("Abilities.Milestone").size(), UI::CharacterOf(BuddyId{i}).levelBonuses.size());
        EXPECT_THAT(Texts("Abilities.Milestone"), testing::Each(testing::Not(testing::HasSubstr("{0}"))));
        Inspect("buddy-rich");
        Tap("Abilities.Close");
    }
    Inspect("buddy-all");
    Tap("Buddy.Packs");
    Inspect("buddy-packs");
}

TEST_F(BuddyScreenTest, MovingBuddiesAboutAsksNothingAndTheLastOneStays) {
    Open();
    Tap("Buddy.Deck");
    EXPECT_FALSE(IsReachable("Tab.Battle"));
    // No slot has been chosen yet, so this tap leaves the deck alone.
    Tap("Deck.Rabbit");
    Put(2, Pig);
    EXPECT_THAT(SavedDeck(), ElementsAre(None, Rooster, Pig, None));
    // Pig goes from slot 2 to slot 1 and Rooster takes slot 2. Dragon is still locked at this
    // stage, so the next tap changes nothing.
    Put(1, Pig);
    Put(1, Dragon);
    EXPECT_THAT(SavedDeck(), ElementsAre(None, Pig, Rooster, None));
    driver->Wait(3);
    Inspect("deck");
    Tap("Deck.Close");

    Tap("Buddy.Deck");
    Tap("Deck.Slot1");
    Tap("Deck.Remove");
    Tap("Deck.Slot2");
    EXPECT_FALSE(IsReachable("Deck.Remove"));
    EXPECT_THAT(SavedDeck(), ElementsAre(None, None, Rooster, None));
}

TEST_F(BuddyScreenTest, ANewDeckSendsHiredBuddiesHomeOnceAndIsHiredFrom) {
    constexpr int kCoins = 50'000;
    profile.SetBalance(InventoryKey::Coins, kCoins);
    Open();
    Tap("Tab.Battle");
    Tap("Card0.Add");
    Tap("Card0.Hire0");
    // Without a real expense here, the check for a full refund further down would prove nothing.
    ASSERT_LT(profile.Balance(InventoryKey::Coins), kCoins);

    Tap("Tab.Buddy");
    Tap("Buddy.Deck");
    Put(0, Rabbit);
    Tap("Deck.Close");
    Inspect("deck-change");
    // Dismissing the question keeps the new deck in the save, and closing the deck again brings
    // the question back.
    Tap("DeckChange.Close");
    EXPECT_THAT(SavedDeck(), ElementsAre(Rabbit, Rooster, None, None));
    Tap("Deck.Close");
    Tap("DeckChange.Confirm", 0);
    EXPECT_FALSE(IsReachable("DeckChange.Confirm"));
    Tap("Tab.Battle");
    EXPECT_EQ(profile.Balance(InventoryKey::Coins), kCoins);
    EXPECT_EQ(HealthOf("Pig"), 0);

    Tap("Card0.Add");
    Tap("Card0.Hire0");
    EXPECT_GT(HealthOf("Rabbit"), 0);
}

TEST_F(BuddyScreenTest, UpgradesShowInTheNextBattle) {
    for (InventoryKey key : kEnumValues<InventoryKey>) profile.SetBalance(key, 50'000);
    Open();
    Tap("Tab.Battle");
    Tap("Card0.Add");
    Tap("Card0.Hire0");
    // Both values are taken before any upgrade and serve as the baseline for the battle started at
    // the end.
    const float pig = HealthOf("Pig"), monkey = HealthOf("Monkey");

    Tap("Tab.Buddy");
    Tap("Buddy.Upgrade");
    Tap("Abilities.LevelUp");
    Tap("Abilities.Close");
    Tap("Tab.Hero");
    Tap("Hero.Crown");
    Tap("Slot.LevelUp");
    Tap("Slot.Close");
    Tap("Tab.Battle");
    Tap("Battle.Start", 1);
    EXPECT_GT(HealthOf("Pig"), pig);
    EXPECT_GT(HealthOf("Monkey"), monkey);
}

}  // namespace
}  // namespace Brindlecove::Testing
