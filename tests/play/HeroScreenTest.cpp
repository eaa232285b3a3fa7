/*
 * Drives the hero screen through its bag, its slots, its pouch and its sale. OpenWith puts the
 * items into the save and launches, so balances are set before it; after that the tests tap, and
 * check the result in the save, in the shown texts and in the live screen objects. Expected stats
 * and prices come from the same functions that the game's code offers, so no test carries a price
 * list of its own. Several tests tap twice on one pixel, to show that an action happens once.
 */
#include "engine/render/SpriteRenderer.h"
#include "managers/CurrencyManager.h"
#include "support/GameTest.h"
#include "ui/hero/Gear.h"
#include "ui/hero/HeroDisplayManager.h"

namespace Brindlecove::Testing {
namespace {

using Data::HeroItem;
using testing::ElementsAre;
using UI::UpgradePrice;
using enum SlotType;
using enum Rarity;

class HeroScreenTest : public GameTest {
protected:
    // Replaces the whole list of owned items and launches last, because the game is to start with
    // them. Called without items it opens an empty bag.
    void OpenWith(const std::vector<HeroItem>& items = {}) {
        auto owned = nlohmann::json::array();
        for (const HeroItem& item : items)
            owned.push_back({{"ItemId", item.ItemId}, {"Rarity", EnumIndex(item.Rarity)}});
        profile.PatchSave("HeroData", {{"OwnedItems", owned}});
        Launch();
        Tap("Tab.Hero");
    }

    /// Gives the profile exactly the sum of these prices.
    void Afford(const std::vector<UpgradePrice>& prices) {
        // Sums per currency first, because SetBalance replaces a balance: two prices of 100 gems
        // must leave 200, not 100. Currencies that no price names keep what they had.
        std::map<InventoryKey, int> sums;
        for (const UpgradePrice& price : prices)
            for (const auto& [currency, amount] : price.parts) sums[currency] += amount;
        for (const auto& [currency, sum] : sums) profile.SetBalance(currency, sum);
    }

    Vec2 Middle(const std::string& name) const {
        for (const auto& control : driver->Controls())
            if (control.name == name) return control.rect.Center();
        throw std::runtime_error(name + " is not shown");
    }

    void DoubleTap(const std::string& control) {
        // Looked up once: the first tap may remove the control, and the second has to land on the
        // same pixel, on whatever lies there by then.
        const Vec2 pixel = Middle(control);
        driver->Tap(pixel);
        driver->Tap(pixel);
        driver->Wait(0.5f);
    }

    static Managers::HeroManager& Hero() { return Managers::HeroManager::Instance(); }
    static UI::HeroDisplayManager& Screen() { return *World::Get().Find<UI::HeroDisplayManager>(); }

    /// The owned items' indices, as the grid shows them.
    static std::vector<int> Grid() {
        std::vector<int> indices;
        for (const auto& card : Screen().inventoryParent->GetAllBelow<UI::InventoryItemCard>())
            indices.push_back(card->InventoryIndex);
        return indices;
    }
};

TEST_F(HeroScreenTest, SortsTheBagAndKeepsAnItemOfNoSlotHarmless) {
    OpenWith({HeroItem::Of(Crown, Rare), HeroItem::Of(Rod, Common), HeroItem::Of(Rod, Epic)});
    // Sorted by slot, and within a slot by falling rarity: both Rods come before the Crown, the
    // Epic one (2) ahead of the Common one (1).
    EXPECT_THAT(Grid(), ElementsAre(2, 1, 0));
    Hero().AddItem({"Teapot", Mythical});
    Tap("Hero.Item3");
    EXPECT_FALSE(IsReachable("Swap.Confirm"));

    Tap("Hero.Sort");
    EXPECT_THAT(Texts("Hero.Sort"), ElementsAre("Quality"));
    // By rarity alone: Mythical 3, Epic 2, Rare 0, Common 1. Coming back to the tab returns to the
    // order by slot, where the item without a slot goes last.
    EXPECT_THAT(Grid(), ElementsAre(3, 2, 0, 1));
    Tap("Tab.Battle");
    Tap("Tab.Hero");
    EXPECT_THAT(Grid(), ElementsAre(2, 1, 0, 3));
    Tap("Hero.Sell");
    EXPECT_EQ(Grid().size(), 3u);
}

TEST_F(HeroScreenTest, SwapsOnceForADoubleTapAndWearsTheNewItem) {
    // Enough to lie under the popup's button, where a stray tap would find one.
    std::vector items(20, HeroItem::Of(Body, Calestial));
    items[0] = HeroItem::Of(Rod, Epic);
    items[1] = HeroItem::Of(Crown, Mythical);
    OpenWith(items);
    Tap("Hero.Item0");
    Inspect("hero-swap");
    const std::string attack = UI::StatText(UI::GearStat(Rod, {Epic, 1}));
    EXPECT_THAT(Texts("Swap.NewStat"), ElementsAre(attack));
    DoubleTap("Swap.Confirm");

    EXPECT_FALSE(IsReachable("Swap.Confirm"));
    // The new item is worn, and the Common Rod that it replaced takes its place in the bag at the
    // same index. A second swap from the second tap would have turned both around again.
    EXPECT_EQ(profile.Save("HeroData")["Slots"][0]["Rarity"], EnumIndex(Epic));
    EXPECT_EQ(Hero().Data().OwnedItems[0], HeroItem::Of(Rod, Common));
    EXPECT_THAT(Texts("Hero.Attack"), ElementsAre(attack));
    EXPECT_EQ(Screen().Object().FindChild("Rod")->Get<SpriteRenderer>()->GetSprite(),
              Data::Config::Get().heroModel.GetSprite(Rod, Epic));

    Tap("Hero.EquipBest", 0.25f);
    Inspect("hero-dressed");
    // Health adds up over the Crown and the Body, so both must have been put on by the one tap.
    EXPECT_THAT(Texts("Hero.Health"),
                ElementsAre(UI::StatText(UI::GearStat(Crown, {Mythical, 1}) + UI::GearStat(Body, {Calestial, 1}))));
}

TEST_F(HeroScreenTest, LevelsASlotOnceAndThenAsFarAsTheBalancesReach) {
    // The prices of the steps from level 1 to 4. The single level-up uses the first, and Max must
    // spend the other two to the last design and jade.
    Afford({UpgradePrice::OfSlot(Rod, 1), UpgradePrice::OfSlot(Rod, 2), UpgradePrice::OfSlot(Rod, 3)});
    OpenWith();
    Inspect("hero-empty");
    EXPECT_TRUE(Screen().slotCards[0]->arrowContainer->IsActive());
    Tap("Hero.Rod");
    Tap("Slot.LevelUp", 0.2f);
    Inspect("hero-slot");
    EXPECT_THAT(Texts("Slot.Level"), testing::Contains("2"));
    DoubleTap("Slot.Max");

    EXPECT_EQ(profile.Save("HeroData")["Slots"][0]["Level"], 4);
    EXPECT_EQ(profile.Balance(InventoryKey::RodDesign), 0);
    EXPECT_EQ(profile.Balance(InventoryKey::WhiteJade), 0);
    EXPECT_FALSE(IsReachable("Slot.LevelUp"));
    // The cost text begins with the balance, here 0, inside a red colour tag.
    EXPECT_THAT(Screen().heroDetailPanel->costs[0]->costText->Text(), testing::StartsWith("<color=#E74C3C>0<"));
    Tap("Slot.Close");
    EXPECT_FALSE(Screen().slotCards[0]->arrowContainer->IsActive());
    EXPECT_FALSE(Screen().designParent->IsActive());
    EXPECT_THAT(Texts("Hero.Attack"), ElementsAre(UI::StatText(UI::GearStat(Rod, {Common, 4}))));
}

TEST_F(HeroScreenTest, RaisesThePouchAndDropsItsArrowAtTheNewPrice) {
    // After one level, what is left would pay for the old level but not for the new one.
    Afford({UpgradePrice::OfPouch(1), UpgradePrice::OfPouch(1)});
    OpenWith();
    Tap("Hero.Pouch");
    Inspect("hero-pouch");
    Tap("Pouch.Max");
    EXPECT_EQ(profile.Save("HeroData")["PouchLevel"], 2);
    // If the first level costs 100, the profile starts with 200 and keeps 100. Max must weigh the
    // rest against the price of level 2, and so stop after one step.
    EXPECT_EQ(profile.Balance(InventoryKey::Gems), UpgradePrice::OfPouch(1).parts[0].amount);
    EXPECT_FALSE(Screen().pouchUpArrow->IsActive());
}

TEST_F(HeroScreenTest, SellsDuplicatesOnceAndRenumbersWhatIsKept) {
    profile.SetBalance(InventoryKey::WhiteJade, 0);
    OpenWith({HeroItem::Of(Rod, Common), HeroItem::Of(Body, Epic), HeroItem::Of(Body, Rare)});
    DoubleTap("Hero.Sell");
    Inspect("hero-sale");
    const auto jadeFor = [](SlotType slot, Rarity rarity) {
        return Managers::StatHandler::CalculateSellWhiteJade(slot, rarity, Data::Config::Get().sellCompensation, 1);
    };
    // The Common Rod and the Rare Body are sold, the Epic Body is kept. With the jade starting at
    // 0, a sale paid twice would show in the sum.
    EXPECT_EQ(profile.Balance(InventoryKey::WhiteJade), jadeFor(Rod, Common) + jadeFor(Body, Rare));
    EXPECT_THAT(Texts("Sale.BodyDesign"), ElementsAre("1"));
    EXPECT_THAT(Texts("Sale.RodDesign"), testing::IsEmpty());
    Tap("Sale.Close");

    Tap("Hero.Sell");
    EXPECT_FALSE(IsReachable("Sale.Close"));
    // The Epic Body was item 1 before the sale; the items around it are gone, so it must now
    // answer as item 0.
    Tap("Hero.Item0");
    EXPECT_THAT(Texts("Swap.NewName"), ElementsAre("Epic Body"));
}

TEST_F(HeroScreenTest, HoldsAHoardAndAFortune) {
    // Close to the largest int, 2 147 483 647, so that careless sums of balances or prices would
    // overflow.
    for (InventoryKey key : kEnumValues<InventoryKey>) profile.SetBalance(key, 2'000'000'000);
    constexpr int kHoard = 500;
    std::vector<HeroItem> items;
    items.reserve(kHoard);
    // The two remainders run through all 20 pairs of slot and rarity, so 500 items hold each pair
    // 25 times.
    for (int i = 0; i < kHoard; ++i) items.push_back(HeroItem::Of(SlotType{i % 4}, Rarity{i % 5}));
    OpenWith(items);
    Tap("Hero.Sort");
    const Vec2 from = Middle("Hero.Bag");
    Inspect("hero-hoard");
    // Pulling upwards by 120 must scroll the list. The drag begins and ends over the bag's area,
    // and it must not count as a tap that opens a swap.
    driver->Drag(from, from - Vec2{0, 120});
    driver->Wait(0.4f);
    EXPECT_GT(Screen().Object().GetBelow<ScrollView>()->Offset(), 0);
    EXPECT_FALSE(IsReachable("Swap.Confirm"));

    Tap("Hero.Crown");
    Tap("Slot.Max", 1.2f);
    Inspect("hero-slot-rich");
    EXPECT_LE(UI::Worn(Crown).Level, Data::kMaxStoredLevel);
    EXPECT_GE(profile.Balance(InventoryKey::WhiteJade), 0);

    const auto costing = [](int amount) {
        return [amount](int) { return UpgradePrice{{{InventoryKey::Scroll, amount}}}; };
    };
    // A price of nothing never exhausts the balance, so only the highest storable level ends the
    // count: from level 1 that is one less than the maximum.
    EXPECT_EQ(UI::AffordableLevels(1, costing(0)).count, Data::kMaxStoredLevel - 1);
    // Two levels would cost 3 000 000 000, which a 32-bit int would wrap to -1 294 967 296 and so
    // seem affordable. The balance of two billion covers just one.
    EXPECT_EQ(UI::AffordableLevels(1, costing(1'500'000'000)).count, 1);
}

}  // namespace
}  // namespace Brindlecove::Testing
