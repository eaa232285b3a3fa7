/*
 * Builds the four popups of the Hero screen and hands their components to the screen's manager.
 * BuildPopups calls one builder per popup; each makes the frame, adds labels, pictures and
 * buttons, and stores references to the changing parts in the popup's component. The slot and
 * pouch popups share Exhibit for their upper half and UpgradeOffer for their lower one, as both
 * components are passed as an UpgradePanel. Gear in the slot and swap popups is drawn by GearTile.
 */
#include "scenes/hero/HeroPopups.h"

#include "scenes/kit/DialogPopup.h"
#include "scenes/kit/Showcase.h"

namespace Brindlecove::Scenes::Hero {

namespace {

using namespace Kit;

/// The belonging on show, in turning rays, with its level on a tag.
SceneObject& Exhibit(SceneObject& panel, UI::UpgradePanel& upgrade, const std::string& name) {
    // The rays and the exhibit share a centre: 150 + 1000 / 2 and 390 + 520 / 2 both come to 650
    // below the panel's top. If one moves or changes size, the other has to follow.
    Sunburst(panel, Place::Top({0, 150}, {1000, 1000}));
    SceneObject& exhibit = Group(panel, "Exhibit", Place::Top({0, 390}, {520, 520}));
    // The tile comes before the level tag and the flourish, so what the caller adds to it later
    // still lies under both.
    SceneObject& tile = Group(exhibit, "Tile");
    upgrade.levelText =
        Named(name + ".Level", StatPill(exhibit, "icon/star", "Lv.", Place::Bottom({0, -90}, {480, 130})));
    // A level reads as one phrase, so its number follows the caption instead of keeping to the far end.
    upgrade.levelText->style.align = kAlignLeft;
    upgrade.flourish = Cheer(exhibit, 700);
    return tile;
}

/// The lower half of an upgrade popup. Answers the caption of the stat.
Label& UpgradeOffer(SceneObject& panel, UI::UpgradePanel& upgrade, const std::string& name,
                    std::initializer_list<const char*> costs) {
    // The caption is empty here and its label is returned, because the slot popup keeps that label
    // in its component while the pouch popup sets a fixed word.
    const StatChangeParts stat = StatChange(panel, name + ".Value", "", Place::BottomBand(720, 190, 130));
    upgrade.currentValueText = stat.now;
    upgrade.nextValueText = stat.next;
    Picture(panel, "ui/divider", Place::Bottom({0, 630}, {1200, 60}));
    SceneObject& price = Row(panel, Place::BottomBand(440, 160), 40).Object();
    // Costs keep the order of the list, and each is named after its entry, such as Slot.Designs.
    // Two of them take 700 + 40 + 700 = 1440, which fits the panel's 1700 less 100 on either side.
    for (const char* cost : costs) upgrade.costs.emplace_back(Cost(price, name + "." + cost, Place::Sized({700, 160})));

    upgrade.maxLevelUpButton =
        TextButton(panel, name + ".Max", "Max Level", Place::Bottom({-370, 140}, {700, 240}), Tone::Jade).button;
    upgrade.maxLevelUpButton->OnClick.Subscribe(upgrade, &UI::UpgradePanel::PerformLevelUpMax);
    upgrade.levelUpButton =
        TextButton(panel, name + ".LevelUp", "Level Up", Place::Bottom({370, 140}, {700, 240}), Tone::Gold).button;
    upgrade.levelUpButton->OnClick.Subscribe(upgrade, &UI::UpgradePanel::PerformLevelUpOnce);
    return stat.caption;
}

constexpr Vec2 kUpgradeSize{1700, 2300};

Label& Heading(SceneObject& panel, std::string text) {
    return Text(panel, std::move(text), Place::TopBand(220, 140, 150), 104);
}

Label& Description(SceneObject& panel, std::string text) {
    return Wrapped(Ink(panel, std::move(text), Place::TopBand(1100, 240, 150), 72));
}

UI::HeroDetailPanel& SlotPopup(SceneObject& sheet) {
    auto [detail, popup] = DialogPopup<UI::HeroDetailPanel>(sheet, "Slot", "", kUpgradeSize);
    detail.titleText = popup.title;
    detail.gear = GearTile(Exhibit(popup.panel, detail, "Slot"));
    detail.nameText = Named("Slot.Name", Heading(popup.panel, ""));
    detail.descriptionText = Description(popup.panel, "");
    detail.attributeLabelText = UpgradeOffer(popup.panel, detail, "Slot", {"Designs", "Jade"});
    return detail;
}

UI::PouchDetailPanel& PouchPopup(SceneObject& sheet) {
    auto [pouch, popup] = DialogPopup<UI::PouchDetailPanel>(sheet, "Pouch", "Pouch", kUpgradeSize);
    Picture(Exhibit(popup.panel, pouch, "Pouch"), "icon/pouch");
    Heading(popup.panel, "Coin Pouch");
    Description(popup.panel, "No king travels empty-handed.\nHolds the coins for each new stage.");
    UpgradeOffer(popup.panel, pouch, "Pouch", {"Gems"}).SetText("Capacity");
    return pouch;
}

// x is the card's distance from the middle of the panel. At -410 and 410, cards 640 wide leave 180
// between them, enough for the swap icon of 160.
UI::EquipPopup::Side SwapSide(SceneObject& panel, const std::string& name, std::string caption, float x) {
    SceneObject& card = Plate(panel, "ui/panel-inset", Place::Top({x, 250}, {640, 1060})).Object();
    Ink(card, std::move(caption), Place::TopBand(30, 100, 30), 68);
    UI::EquipPopup::Side side{GearTile(Group(card, "Gear", Place::Top({0, 150}, {420, 420})))};
    side.name = Named(name + "Name", Text(card, "", Place::TopBand(600, 110, 24), 76));
    Ink(card, "Level", Place::BottomLeft({60, 190}, {240, 110}), 68, kAlignLeft);
    side.level = Text(card, "", Place::BottomRight({60, 190}, {300, 110}), 84, kAlignRight);
    side.statLabel = Ink(card, "", Place::BottomLeft({60, 60}, {200, 110}), 68, kAlignLeft);
    side.stat = Named(name + "Stat", Text(card, "", Place::BottomRight({60, 60}, {320, 110}), 84, kAlignRight));
    return side;
}

UI::EquipPopup& SwapPopup(SceneObject& sheet) {
    auto [swap, popup] = DialogPopup<UI::EquipPopup>(sheet, "Swap", "Swap", {1700, 1760});
    swap.current = SwapSide(popup.panel, "Swap.Current", "Equipped", -410);
    swap.tapped = SwapSide(popup.panel, "Swap.New", "In the bag", 410);
    Picture(popup.panel, "icon/swap", Place::Top({0, 530}, {160, 160}));
    swap.arrowImage = UpgradeArrow(Group(popup.panel, "Verdict", Place::TopRight({150, 580}, {130, 130}))).Get<Image>();
    swap.arrowUpSprite = "icon/arrow-up";
    swap.arrowDownSprite = "icon/arrow-down";
    TextButton(popup.panel, "Swap.Confirm", "Equip", Place::Bottom({0, 140}, {800, 240}), Tone::Gold)
        .button.OnClick.Subscribe(swap, &UI::EquipPopup::ConfirmSwap);
    return swap;
}

// Built on Popup rather than DialogPopup, so it gets no cross, and the Great! button is what calls
// Hide.
UI::SellPopupController& SalePopup(SceneObject& sheet) {
    const PopupParts popup = Popup(sheet, "Sale", "Sold!", {1700, 1300});
    auto& sale = popup.root.Add<UI::SellPopupController>();
    Sunburst(popup.panel, Place::Top({0, 140}, {960, 960}));
    Ink(popup.panel, "Your spare gear fetched", Place::TopBand(240, 110, 150), 76);
    SceneObject& row = Row(popup.panel, Place::TopBand(440, 360), 20).Object();
    const auto addCard = [&](InventoryKey currency) {
        SceneObject& card = Plate(row, "ui/card-1", Place::Sized({276, 360})).Object();
        // The sprite is read from the config while the scene is built, so the config must be
        // available before BuildPopups runs.
        Picture(card, Data::Config::Get().currencyConfig.GetSprite(currency), Place::Top({0, 40}, {190, 190}));
        sale.cards[currency] = card.Add<UI::DesignSlotCard>();
        sale.cards[currency]->countText =
            Named("Sale." + EnumName(currency), Text(card, "", Place::BottomBand(30, 100, 20), 76));
    };
    addCard(InventoryKey::WhiteJade);
    std::ranges::for_each(kDesignKeys, addCard);
    TextButton(popup.panel, "Sale.Close", "Great!", Place::Bottom({0, 140}, {700, 240}), Tone::Gold)
        .button.OnClick.Subscribe(sale, &UI::Dialog::Hide);
    return sale;
}

}  // namespace

UI::GearView GearTile(SceneObject& tile) {
    // Frame and picture are both returned, so that a component can change them for the gear it
    // shows.
    Image& frame = Plate(tile, "ui/frame-0");
    // Gear has the colour of its frame, and needs light behind it to stand out.
    Plate(tile, "ui/circle", Place::Fill(44), WithAlpha(Palette::kParchment, 0.6f));
    return {frame, Picture(tile, {}, Place::Fill(40))};
}

void BuildPopups(SceneObject& sheet, UI::HeroDisplayManager& screen) {
    screen.heroDetailPanel = SlotPopup(sheet);
    screen.pouchDetailPanel = PouchPopup(sheet);
    screen.equipPopup = SwapPopup(sheet);
    screen.sellPopup = SalePopup(sheet);
    // The sale popup gets a link back to the screen, which can be set only after the line above
    // has stored the popup.
    screen.sellPopup->heroDisplayManager = screen;
}

}  // namespace Brindlecove::Scenes::Hero
