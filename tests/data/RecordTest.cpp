/*
 * Checks how saved records are written, read back, compared and reduced to what was earned. Most
 * tests parse a short JSON text into a record and look at what became of it: values out of range
 * are clamped, unusable entries are dropped or replaced by defaults, and a flag tells real damage
 * from routine mending. The rest start from the profile's own records, which must survive a round
 * trip undamaged.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "data/InventoryData.h"
#include "platform/Calendar.h"
#include "support/Hazards.h"
#include "support/ProfileTest.h"

namespace Brindlecove::Data {
namespace {

using RecordTest = Testing::ProfileTest;
using nlohmann::json;
using testing::ElementsAre;

// Starts from a default-built record, so fields that the text leaves out show their defaults or
// whatever FromJson fills in.
template <class T>
T Parsed(std::string_view json) {
    T record;
    record.FromJson(json);
    return record;
}

TEST_F(RecordTest, IsStoredAsCompactJsonInFieldOrder) {
    // The empty coin entry is there to show that a balance of 0 is written too.
    const CurrencyData purse("Mine", {{InventoryKey::Gems, 120}, {InventoryKey::Coins, 0}});
    EXPECT_EQ(purse.ToJson(), R"({"_id":"Mine","Currencies":[{"Key":0,"Quantity":120},{"Key":14,"Quantity":0}],)"
                              R"("freeKeyTime":"2027-01-16T00:00:00"})");
    // Text the record has just written must need no repair when read back.
    EXPECT_FALSE(Parsed<CurrencyData>(purse.ToJson()).WasRepaired());

    GeneralData general("Mine");
    general.volumeMusic = 0.3f;
    // Both tokens are set so that the exact text expected below proves they are left out of the
    // JSON.
    general.GooglePlayToken = general.CloudAccessToken = "secret";
    EXPECT_EQ(general.ToJson(ISaveable::IdField::Omit), R"({"DeviceUniqueId":"","GameCenterId":"","CloudPlayerId":"",)"
                                                        R"("volumeMusic":0.3,"volumeSound":1,"vibration":true})");
}

TEST_F(RecordTest, EqualityIgnoresWhatIsNoConflict) {
    const auto levels = [](std::vector<int> values) {
        BuddyData data;
        data.Levels = std::move(values);
        return data;
    };
    // Both lists hold the same numbers, so a comparison that ignored positions would wrongly call
    // them equal.
    EXPECT_FALSE(levels({5, 1, 1, 1, 1, 1, 1, 1}).Equals(levels({1, 5, 1, 1, 1, 1, 1, 1})))
        << "the Pig's 5 is not the Ox's";
    EXPECT_FALSE(levels({1, 1}).Equals(levels({1, 2})));
    // There are eight buddies, so a ninth level is ignored. The next line swaps the sides, because
    // the longer list may stand on either.
    EXPECT_TRUE(levels({2, 2, 2, 2, 2, 2, 2, 2, 1}).Equals(levels({2, 2, 2, 2, 2, 2, 2, 2}))) << "the padding";
    EXPECT_TRUE(levels({2, 2, 2, 2, 2, 2, 2, 2}).Equals(levels({2, 2, 2, 2, 2, 2, 2, 2, 1})));

    const CurrencyEntry gems{InventoryKey::Gems, 1}, coins{InventoryKey::Coins, 2};
    // Neither the id nor the order of the currencies matters, only the balances.
    EXPECT_TRUE(CurrencyData("a", {gems, coins}).Equals(CurrencyData("b", {coins, gems})));
    EXPECT_FALSE(CurrencyData("a", {gems}).Equals(CurrencyData("a", {gems, coins})));

    const HeroItem rod{"Rod", Rarity::Rare}, crown{"Crown", Rarity::Rare};
    // Unlike currencies, owned items are compared in order.
    EXPECT_FALSE(HeroData("a", {}, {rod, crown}, 1).Equals(HeroData("a", {}, {crown, rod}, 1)));

    // The current stage and the chi level may differ without a conflict, but a beaten episode may
    // not.
    EXPECT_TRUE(BuddyGameplayData().Equals(Parsed<BuddyGameplayData>(R"({"CurrentStage":3,"LevelChiUpgrade":2})")));
    EXPECT_FALSE(BuddyGameplayData().Equals(Parsed<BuddyGameplayData>(R"({"Episodes":[{"beaten":true}]})")));
    // Likewise the gate level and the daily gem counter are ignored, while the daily gems
    // themselves count.
    EXPECT_TRUE(ShopData().Equals(Parsed<ShopData>(R"({"gateLevel":4,"dailyFreeGemsCounter":0})")));
    EXPECT_FALSE(ShopData().Equals(Parsed<ShopData>(R"({"dailyFreeGems":9})")));
    EXPECT_FALSE(ShopData().Equals(HeroData()));
    EXPECT_FALSE(ShopData().Equals(nullptr));
}

TEST_F(RecordTest, WildValuesAreBroughtIntoRangeAndTheRestIsKept) {
    const auto hero =
        Parsed<HeroData>(R"({"Slots":[{"Rarity":99,"Level":1e99},7,{"Rarity":2,"Level":5}],"PouchLevel":-3,
        "OwnedItems":[{"ItemId":"Hat"},{"ItemId":"Rod","Rarity":-1},{"ItemId":"Body","Rarity":4}]})");
    // Rarity 99 and level 1e99 are cut to their maximum, the bare 7 becomes a default slot, the
    // third slot is kept as it is, and a fourth is added to complete the set.
    EXPECT_THAT(hero.Slots,
                ElementsAre(HeroSlotData{Rarity::Mythical, kMaxStoredLevel}, HeroSlotData{Rarity::Common, 1},
                            HeroSlotData{Rarity::Epic, 5}, HeroSlotData{Rarity::Common, 1}));
    // Only Body stays: Hat is not a known item, and Rod has a rarity below the lowest. Such items
    // are dropped, not clamped as slots are.
    EXPECT_THAT(hero.OwnedItems, ElementsAre(HeroItem{"Body", Rarity::Mythical}));
    EXPECT_EQ(hero.PouchLevel, 1);

    const auto buddies = Parsed<BuddyData>(R"({"Levels":[-4,"x",6],"CurrentDeck":[{"Id":4},{"Id":77},null,{"Id":8}]})");
    // -4 is raised to 1, the text "x" becomes 1, 6 stays, and the list is filled up with ones to
    // eight.
    EXPECT_THAT(buddies.Levels, ElementsAre(1, 1, 6, 1, 1, 1, 1, 1));
    // Ids run from 0 to 7, so 77 and 8 leave empty slots, as null does. The deck keeps its four
    // places, so Dragon does not move.
    EXPECT_EQ(buddies.CurrentDeck, (std::vector<BuddyData::DeckSlot>{{BuddyId::Dragon}, {}, {}, {}}));

    const auto run = Parsed<BuddyGameplayData>(R"({"CurrentStage":400,"LevelChiUpgrade":-9,"Buddies":[{"name":"Monkey"},
        {"name":"Pig","levelAtk":90,"levelHp":0,"evoChoice":[{"level":9},{"evoType":1,"abilitiesIndex":4},
        {"evoType":5},{"evoType":1,"abilitiesIndex":3}],"evoOffer":[{},{"evoType":1,"abilitiesIndex":9}]},null,
        {"name":"Ox"}]})");
    // Attack 90 is cut to the maximum and health 0 raised to 1. Of the four choices only the last
    // survives: the others lack a type, have an ability index of 4 where 3 is accepted, or name
    // type 5.
    const DataBuddyGameplay pig{"Pig", kMaxAtkLevel, 1, {{EvoType::Buddy, 3}}};
    // Four entries come back as three. Pig keeps the second place and the others are blank.
    EXPECT_THAT(run.Buddies, ElementsAre(DataBuddyGameplay{}, pig, DataBuddyGameplay{}));
    // Stages count from 0, so 400 is cut to the last index, one less than their number.
    EXPECT_EQ(run.CurrentStage, std::ssize(config.stages) - 1);
    EXPECT_EQ(run.LevelChiUpgrade, 0);

    const auto purse = Parsed<CurrencyData>(R"({"Currencies":[{"Quantity":5},{"Key":99},{"Key":0,"Quantity":-7}]})");
    // The entry without a key and the one with the unknown key 99 are dropped; the negative gems
    // stay as an entry of 0.
    EXPECT_THAT(purse.Currencies, ElementsAre(CurrencyEntry{InventoryKey::Gems, 0}));
    EXPECT_EQ(Parsed<GuardianPlayerData>(R"({"beatenCount":-1})").beatenCount, 0);
    EXPECT_EQ(Parsed<ShopData>(R"({"gateLevel":99})").gateLevel, config.gate.maxLevel);
}

// Gives each record type a plain function of the same signature, so that the table below can mix
// types.
template <class T>
bool IsDamage(std::string_view json) {
    return Parsed<T>(json).WasDamaged();
}

TEST_F(RecordTest, OnlyWhatTheGameCannotUseIsDamage) {
    // Each case is a check, a text and whether it counts as damage. Short lists and an unknown
    // currency are mended quietly, while a wrong type, a negative quantity or a field given twice
    // is damage.
    const std::tuple<bool (*)(std::string_view), const char*, bool> cases[] = {
        // What a new version of the game mends as a matter of course.
        {IsDamage<BuddyData>, R"({"Levels":[2,2,2,2,2,2,2,2],"CurrentDeck":[{"Id":1}]})", false},
        {IsDamage<CurrencyData>, R"({"Currencies":[{"Key":99,"Quantity":5}]})", false},
        {IsDamage<HeroData>, R"({"Slots":[],"PouchLevel":0})", false},
        {IsDamage<BuddyGameplayData>, R"({"CurrentStage":2})", false},
        // What it has to throw away or change to play with it.
        {IsDamage<CurrencyData>, R"({"Currencies":null})", true},
        {IsDamage<CurrencyData>, R"({"Currencies":[{"Key":0,"Quantity":-5}]})", true},
        {IsDamage<BuddyData>, R"({"Levels":null})", true},
        {IsDamage<BuddyData>, R"({"Levels":[1,"2",1,1,1,1,1,1,1]})", true},
        {IsDamage<HeroData>, R"({"PouchLevel":2.5})", true},
        {IsDamage<GeneralData>, R"({"vibration":"yes"})", true},
        {IsDamage<ShopData>, R"({"gateLevel":999})", true},
        {IsDamage<BuddyGameplayData>, R"({"Buddies":[{"name":"Unicorn"}]})", true},
        {IsDamage<GuardianPlayerData>, R"({"beatenCount":1,"beatenCount":1})", true},
    };
    for (const auto& [isDamage, text, damaged] : cases) EXPECT_EQ(isDamage(text), damaged) << text;

    // Nor is anything that the game writes itself.
    const auto reread = [](const auto& record) {
        // The decay strips const and the reference from the parameter's type, leaving a record
        // that can be built and filled.
        return Parsed<std::decay_t<decltype(record)>>(record.ToJson()).WasDamaged();
    };
    EXPECT_FALSE(reread(Currency().Data()) || reread(Shop().Data()) || reread(Buddies().Data()) ||
                 reread(Guardians().Data()) || reread(RunState().Data()) || reread(Hero().Data()) ||
                 reread(General().Data()));
}

/// The members of the record that what it earns leaves out. The others must be kept as they are.
std::set<std::string> LeftOutOfEarned(const ISaveable& record) {
    const json whole = json::parse(record.ToJson(ISaveable::IdField::Omit));
    const json earned = json::parse(record.EarnedJson());
    std::set<std::string> leftOut;
    for (const auto& [name, value] : whole.items()) {
        if (!earned.contains(name))
            leftOut.insert(name);
        else
            EXPECT_EQ(earned[name], value) << record.TypeName() << '.' << name;
    }
    // Catches a member that appears only in the earned JSON: with five members in all and one left
    // out, exactly four may remain.
    EXPECT_EQ(earned.size() + leftOut.size(), whole.size()) << record.TypeName();
    return leftOut;
}

TEST_F(RecordTest, WhatIsEarnedLeavesOutTheClockAndNothingElse) {
    const InventoryData balances;
    const ISaveable* records[] = {&Currency().Data(), &Shop().Data(), &Buddies().Data(), &Guardians().Data(),
                                  &RunState().Data(), &Hero().Data(), &General().Data(), &balances};
    for (const ISaveable* record : records) {
        // A member that dates the record, by its name or by what it holds, is a mark of the clock.
        std::set<std::string> dated;
        const json whole = json::parse(record->ToJson(ISaveable::IdField::Omit));
        for (const auto& [name, value] : whole.items()) {
            // Finds dates independently of the record's own choice, so a new date field that
            // EarnedJson still includes fails the comparison below.
            if (name.ends_with("Time") || (value.is_string() && Platform::Calendar::Parse(value.get<std::string>())))
                dated.insert(name);
        }
        EXPECT_EQ(LeftOutOfEarned(*record), dated) << record->TypeName();
    }
    // Spelled out by name, so the test does not rest on the detection above alone.
    EXPECT_THAT(LeftOutOfEarned(Currency().Data()), ElementsAre("freeKeyTime"));
    EXPECT_THAT(LeftOutOfEarned(Shop().Data()),
                ElementsAre("gateAdsResetTime", "resetDailyFreeEnergyTime", "resetDailyFreeGemsTime"));
}

TEST_F(RecordTest, OnlyAJsonObjectIsARecord) {
    // Empty text, an array, JSON cut off midway and extreme nesting must all end in the same
    // exception, not in a default record or a crash.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string(R"({"Levels":[1,)"), Testing::DeeplyNested("Levels")}) {
        EXPECT_THROW(Parsed<BuddyData>(text), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Brindlecove::Data
