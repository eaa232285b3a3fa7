/*
 * Drives the managers that own the player's profile and checks their rules together with the save
 * files behind them. A typical test changes data through a manager or writes a file by hand, calls
 * Restart, and then compares what was loaded with what is on disk. Other tests stay in memory and
 * check balances, hero items, buddy slots, episodes and guardian growth, partly through the events
 * the managers raise.
 */
#include <numeric>

#include "support/ProfileTest.h"

namespace Brindlecove::Managers {
namespace {

using namespace Data;
using enum InventoryKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using DomainManagerTest = Testing::ProfileTest;

TEST_F(DomainManagerTest, EveryChangeSurvivesARestart) {
    SetBalance(Coins, 77);
    Shop().BuyGem("small");
    Shop().BuyGem("small");
    Buddies().LevelUp(BuddyId::Rabbit);
    Buddies().SetDeckSlot(2, BuddyId::Ox);
    Guardians().ApplyDamageProgress(730);
    RunState().CompleteEpisode(1);
    Hero().LevelUp(SlotType::Gourd, 3);
    General().ApplySettings(0.5f, 0, false);
    const std::string device = General().Data().DeviceUniqueId;

    Restart();
    EXPECT_EQ(Currency().GetBalance(Coins), 77);
    // Two purchases of the same gem share one entry with a count of 2.
    EXPECT_THAT(Shop().Data().gems, ElementsAre(GemShop{"small", 2}));
    EXPECT_FALSE(Shop().HasBoughtGem("large"));
    // Levels has one place per buddy; Rabbit's is the seventh and went from 1 to 2.
    EXPECT_THAT(Buddies().Data().Levels, ElementsAre(1, 1, 1, 1, 1, 1, 2, 1, 1));
    EXPECT_EQ(Buddies().Data().CurrentDeck[2].Id, BuddyId::Ox);
    EXPECT_EQ(Guardians().Data().damageProgress, 730);
    // Completing episode 1 fills the list up to that index, so episode 0 appears with default
    // values.
    EXPECT_THAT(RunState().Data().Episodes, ElementsAre(Episode{}, Episode{0, true}));
    EXPECT_EQ(Hero().Data().Slot(SlotType::Gourd).Level, 4);
    EXPECT_EQ(General().Data().volumeMusic, 0.5f);
    EXPECT_FALSE(device.empty());
    EXPECT_EQ(General().Data().DeviceUniqueId, device);
}

TEST_F(DomainManagerTest, AFileIsOnlyRewrittenWhenItNeedsMending) {
    // The extra newline means nothing in JSON, but writing the data out again would drop it, so it
    // reveals a needless rewrite.
    const std::string whole = folder.Read(SaveOf(Currency())) + "\n";
    folder.Write(SaveOf(Currency()), whole);
    // This text is valid but incomplete. Its stage is kept, the absent lists are added, and the id
    // inside the file is ignored in favour of the manager's own.
    folder.Write(SaveOf(RunState()), R"({"_id":"../../elsewhere","CurrentStage":2})");
    // Cut off in the middle, this text cannot be parsed: the hero starts from defaults and the
    // text moves to a ".corrupt" file. The merely incomplete save above gets no such copy.
    folder.Write(SaveOf(Hero()), R"({"Slots":[{"Rar)");

    Restart();
    EXPECT_EQ(folder.Read(SaveOf(Currency())), whole);
    EXPECT_THAT(folder.Read(SaveOf(RunState())), HasSubstr(R"("GuardianBuddies":[],"Episodes":[],"CurrentStage":2)"));
    EXPECT_EQ(RunState().Data().Id(), "BuddyGameplayDataSave");
    EXPECT_EQ(folder.Read(SaveOf(Hero())), config.defaultHero.CreateDefault("HeroDataSave").ToJson());
    EXPECT_EQ(folder.Read(SaveOf(Hero()) + ".corrupt"), R"({"Slots":[{"Rar)");
    EXPECT_FALSE(std::filesystem::exists(folder / (SaveOf(RunState()) + ".corrupt")));
}

TEST_F(DomainManagerTest, WhatCannotBeUsedStartsAnewAndTheFileIsKeptAsItWas) {
    // Each case holds a save, its text and a check to make after loading. Mending goes value by
    // value: the quantity of -5 becomes 0 while the 9 beside it stays, and a pouch level given as
    // a string falls back to 1 while the slot's level 5 stays. A deck that names 8 twice is not
    // accepted, and its first place goes back to Dragon.
    const std::tuple<std::string, std::string, std::function<bool()>> cases[] = {
        {SaveOf(Currency()), R"({"Currencies":null})", [&] { return Currency().GetBalance(Gems) == 0; }},
        {SaveOf(Currency()), R"({"Currencies":[{"Key":0,"Quantity":-5},{"Key":14,"Quantity":9}]})",
         [&] { return Currency().GetBalance(Gems) == 0 && Currency().GetBalance(Coins) == 9; }},
        {SaveOf(Buddies()), R"({"Levels":null,"CurrentDeck":[{"Id":4},{"Id":0},{"Id":8},{"Id":8}]})",
         [&] { return Buddies().Data().CurrentDeck[0].Id == BuddyId::Dragon; }},
        {SaveOf(Hero()), R"({"Slots":[{"Rarity":2,"Level":5}],"PouchLevel":"3"})",
         [&] { return Hero().Data().Slots[0].Level == 5 && Hero().Data().PouchLevel == 1; }},
    };
    for (const auto& [save, text, isMended] : cases) {
        folder.Write(save, text);
        Restart();
        EXPECT_TRUE(isMended()) << text;
        EXPECT_EQ(folder.Read(save + ".corrupt"), text);
        EXPECT_NE(folder.Read(save), text);
        // Two cases share the currency save, so the copy is removed to keep one case from being
        // satisfied by another's.
        std::filesystem::remove(folder / (save + ".corrupt"));
    }
}

TEST_F(DomainManagerTest, ACloudRecordIsAdoptedUnderTheLocalIdAndAnnounced) {
    std::vector<std::pair<InventoryKey, int>> heard;
    Currency().OnCurrencyChanged.Subscribe(Currency(),
                                           [&](InventoryKey key, int balance) { heard.emplace_back(key, balance); });
    // A null record and a record of another type are refused with different exceptions, and
    // neither raises a change event, as the list below shows.
    EXPECT_THROW(Currency().Synchronize(nullptr), std::invalid_argument);
    EXPECT_THROW(Currency().Synchronize(&Hero().Data()), std::bad_cast);

    // The foreign id must not become the name of the save, or the restart below would not find the
    // 9 coins. The record lists two currencies, and the loaded data has an entry for every key
    // again.
    const CurrencyData cloud("Other", {{Coins, 9}, {Gems, 4}});
    Currency().Synchronize(&cloud);
    EXPECT_THAT(heard, ElementsAre(Pair(Coins, 9), Pair(Gems, 4)));
    Restart();
    EXPECT_EQ(Currency().GetBalance(Coins), 9);
    EXPECT_EQ(std::ssize(Currency().Data().Currencies), kEnumCount<InventoryKey>);
}

TEST_F(DomainManagerTest, OnlySpendingIsRefusedAndABalanceSaturates) {
    SetBalance(Gems, 5);
    {
        // SpendCurrency takes the save unit as an argument. Spending 6 of 5 is refused, while
        // spending exactly 5 leaves 0.
        const Persistence::SaveUnit purchase;
        EXPECT_FALSE(Currency().SpendCurrency(Gems, 6, purchase));
        EXPECT_TRUE(Currency().SpendCurrency(Gems, 5, purchase));
    }
    // AddCurrency does not refuse a negative result: 0 - 7 gives -7.
    Currency().AddCurrency(Gems, -7);
    EXPECT_EQ(Currency().GetBalance(Gems), -7);
    for (int limit : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        // Three additions are needed to cross the whole range. From the minimum, adding the
        // maximum gives -1, then one less than the maximum, and the third addition is held at the
        // limit.
        for (int i = 0; i < 3; ++i) Currency().AddCurrency(Gems, limit);
        EXPECT_EQ(Currency().GetBalance(Gems), limit);
    }
}

TEST_F(DomainManagerTest, TheFreeKeyComesAtAStartAfterMidnightToWhoeverHasNone) {
    // A case gives the due time and the keys held before a restart, then the keys and the due time
    // expected after it.
    struct Case {
        const char* due;
        int held, heldAfter;
        const char* dueAfter;
    };
    constexpr auto kPassed = "2027-01-15T00:00:00", kMidnight = "2027-01-16T00:00:00", kNow = "2027-01-15T12:00:00";
    // A due time that has passed brings the balance up to 1 from 0 or from -2 and moves on to the
    // next midnight. With 2 keys held, neither value changes. An empty or differently written date
    // gives no key and is replaced by the coming midnight.
    for (const Case& c : {Case{kPassed, 0, 1, kMidnight},
                          {kPassed, -2, 1, kMidnight},
                          {kPassed, 2, 2, kPassed},
                          {kNow, 0, 0, kNow},
                          {kMidnight, 0, 0, kMidnight},
                          // Kept for the clock to reach, in case it was set back; the coming midnight stands in.
                          {"2100-01-02T00:00:00", 0, 0, "2100-01-02T00:00:00"},
                          {"", 0, 0, kMidnight},
                          {"15/01/2027 0:00", 0, 0, kMidnight}}) {
        Currency().Data().freeKeyTime = c.due;
        SetBalance(BossKey, c.held);
        Restart();
        EXPECT_EQ(Currency().GetBalance(BossKey), c.heldAfter) << c.due;
        EXPECT_THAT(folder.Read(SaveOf(Currency())), HasSubstr(c.dueAfter)) << c.due;
    }
}

TEST_F(DomainManagerTest, TheFirstBestItemIsWornAndTheLastBestIsSparedFromSale) {
    using enum Rarity;
    const auto rod = [](Rarity rarity) { return HeroItem::Of(SlotType::Rod, rarity); };
    Hero().SetSlot(SlotType::Rod, {Rare, 7});
    // The list becomes Epic, Mythical, Common, Mythical at indices 0 to 3, all compared with the
    // Rare rod being worn.
    for (Rarity rarity : {Epic, Mythical, Common, Mythical}) Hero().AddItem(rod(rarity));

    std::vector<int> removed;
    Hero().OnItemRemoved.Subscribe(Hero(), [&](int index) { removed.push_back(index); });
    const SellCompensationConfigSO prices{.BaseAmounts = {{SlotType::Rod, Epic, 20}, {SlotType::Rod, Mythical, 100}}};
    auto sale = Hero().SellDuplicates(prices, 2);
    // Items leave from the highest index down, so the indices still to come stay valid. Index 3,
    // the last of the two Mythical rods, is kept, and three sold rods at two designs each make 6.
    EXPECT_THAT(removed, ElementsAre(2, 1, 0));
    EXPECT_EQ(sale.WhiteJadeGained, 132);
    EXPECT_THAT(sale.DesignGained,
                ElementsAre(Pair(RodDesign, 6), Pair(GourdDesign, 0), Pair(CrownDesign, 0), Pair(BodyDesign, 0)));

    // Two Mythical rods are now in the bag. One is worn and the Rare rod takes a place in the bag,
    // while level 7 stays because it belongs to the slot and not to the item.
    Hero().AddItem(rod(Mythical));
    Hero().EquipBest();
    Hero().EquipBest();
    EXPECT_EQ(Hero().Data().Slot(SlotType::Rod), (HeroSlotData{Mythical, 7}));
    EXPECT_THAT(Hero().Data().OwnedItems, ElementsAre(rod(Rare), rod(Mythical)));
    Hero().SellDuplicates(prices, 2);
    EXPECT_TRUE(Hero().Data().OwnedItems.empty()) << "an item no better than the one worn is sold";
}

TEST_F(DomainManagerTest, TwoBuddiesOfOneKindKeepTheirOwnSlots) {
    const auto& buddies = RunState().Data().Buddies;
    // Without an index both calls land in slot 0, where the second replaces 3 with 4. The call
    // with index 2 leaves slot 1 empty between them.
    RunState().ApplyBuddyData("Pig", false, 3, 2, {});
    RunState().ApplyBuddyData("Pig", false, 4, 2, {});
    RunState().ApplyBuddyData("Pig", false, 6, 1, {EvoChoice{}}, 2);
    // Saved with the flag set, the Ox does not touch the list examined here.
    RunState().SaveBuddies({{"Ox", 1, 1}}, true);
    const DataBuddyGameplay first{"Pig", 4, 2}, second{"Pig", 6, 1, {EvoChoice{}}}, empty;
    EXPECT_THAT(buddies, ElementsAre(first, empty, second));

    // Removal empties the slot instead of erasing it, so the buddy in slot 2 keeps its index.
    RunState().RemoveBuddyGameplayData("Pig", false, 0);
    EXPECT_THAT(buddies, ElementsAre(empty, empty, second));
}

TEST_F(DomainManagerTest, AnEpisodesChestCountOnlyRisesUntilItIsBeaten) {
    RunState().ApplyEpisodeChest(5, 3);
    // A lower count does not replace a higher one, so 3 stands. Completing the episode then sets
    // it back to 0.
    RunState().ApplyEpisodeChest(5, 2);
    EXPECT_EQ(RunState().GetEpisode(5)->chestCount, 3);
    RunState().CompleteEpisode(5);
    EXPECT_EQ(*RunState().GetEpisode(5), (Episode{0, true}));
    RunState().CompleteEpisode(-1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Invalid episode index: -1"));
}

TEST_F(DomainManagerTest, GuardiansComeRoundAgainStrongerAndRicher) {
    const GuardianData& first = config.guardians.front();
    EXPECT_EQ(Guardians().GetBossStat().health, first.baseHealth);

    const int beaten = std::ssize(config.guardians);
    Guardians().ApplyDamageProgress(730);
    // As many defeats as there are guardians lead back to the first one, and the damage already
    // dealt is cleared.
    for (int i = 0; i < beaten; ++i) Guardians().DefeatGuardian();
    EXPECT_EQ(Guardians().Data().damageProgress, 0);
    EXPECT_EQ(&Guardians().GetCurrentGuardian(), &first);
    // Growth depends on the number beaten, n: flat * n * (1 + rate * n). With a flat growth of 10,
    // a rate of 0.1 and n = 5 it would add 75. The attack value does not grow.
    EXPECT_NEAR(Guardians().GetBossStat().health,
                first.baseHealth + first.flatHealthGrowth * beaten * (1.0 + first.healthGrowth * beaten), 1);
    EXPECT_EQ(Guardians().GetBossStat().attackSecond, first.damage);

    // The total alone is checked, which leaves open how the seals are divided among the kinds.
    const auto seals = Guardians().GetBossReward(2).sealNums;
    EXPECT_EQ(std::reduce(seals.begin(), seals.end()),
              config.guardianReward.seal + 2 * config.guardianReward.sealGrowth);
}

}  // namespace
}  // namespace Brindlecove::Managers
