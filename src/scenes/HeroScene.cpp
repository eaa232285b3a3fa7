/*
 * Lays out the hero screen and wires it to one `HeroDisplayManager`, which is added to the sheet
 * before the rest so that later steps can store references in it and subscribe its handlers.
 * `BuildHero` puts the figure, the gear slots, the totals and the toolbar on one showcase column,
 * with the bag below them. Level, count and sort labels start empty, and the builder of bag cards
 * is handed over rather than called. The popups come last and receive the screen with its
 * references filled in.
 */
#include "scenes/Scenes.h"
#include "scenes/hero/HeroPopups.h"
#include "scenes/kit/DialogPopup.h"
#include "scenes/kit/LobbyScreen.h"
#include "scenes/kit/Showcase.h"
#include "ui/hero/HeroModelPreview.h"

namespace Brindlecove::Scenes {

namespace {

using namespace Kit;
using UI::HeroDisplayManager;

// The group's top is the stage floor less its own height of 810, so the figure, anchored to the
// group's bottom, stands on `kStageFloor`. The light goes in first to lie behind him, and its 980
// units from `kStageFloor - 940` reach 40 past the floor.
void MonkeyKing(SceneObject& column) {
    constexpr Vec2 kSize{700, 810};
    Sunburst(column, Place::Top({0, kStageFloor - 940}, {980, 980}), WithAlpha(kWhite, 0.7f));
    SceneObject& spot = Group(column, "MonkeyKing", Place::Top({0, kStageFloor - kSize.y}, kSize).Pivot({0.5f, 0}));
    const Rig& rig = Figure(spot, "monkey", Place::Bottom({-20, 0}, kSize));
    auto& preview = spot.Add<UI::HeroModelPreview>();
    // Parts are looked up by name, so the `monkey` rig has to keep a Rod, a Crown and a Body.
    preview.rodRenderer = rig.Part("Rod").Get<SpriteRenderer>();
    preview.crownRenderer = rig.Part("Crown").Get<SpriteRenderer>();
    preview.bodyRenderer = rig.Part("Body").Get<SpriteRenderer>();
    preview.flourish = Cheer(spot, 900);
}

UI::SlotCard& Slot(SceneObject& column, SlotType slot) {
    const int index = EnumIndex(slot);
    // Two columns of two: indices 0 and 1 stand on the left at heights 600 and 1060, 2 and 3 on
    // the right at the same heights. An index of 4 would land on top of 2, so a further slot type
    // needs a new rule here.
    const Vec2 at{index < 2 ? -730 : 730, 600 + index % 2 * 460};
    Button& button = Chimes(Pressable(column, "Hero." + EnumName(slot), Place::Top(at, {360, 360})));
    SceneObject& object = button.Object();
    auto& card = object.Add<UI::SlotCard>();
    card.slotType = slot;
    card.gear = Hero::GearTile(object);
    card.levelTxt = Text(Plate(object, "ui/panel-navy", Place::Bottom({0, -50}, {270, 100})).Object(), "",
                         Place::Fill(16, 0, 16, 0), 62);
    card.arrowContainer = UpgradeArrow(object);
    button.OnClick.Subscribe(card, &UI::SlotCard::OnClick);
    return card;
}

// Centred on -560 and 170 and 660 wide, the pills span -890 to -230 and -160 to 500. That leaves
// room for the pouch, which spans 585 to 875.
void Totals(SceneObject& column, HeroDisplayManager& screen) {
    screen.atkText = Named("Hero.Attack", StatPill(column, "icon/attack", "ATK", Place::Top({-560, 1680}, {660, 160})));
    screen.hpText = Named("Hero.Health", StatPill(column, "icon/health", "HP", Place::Top({170, 1680}, {660, 160})));

    Button& pouch =
        Chimes(Medallion(column, "Hero.Pouch", "icon/pouch", "Pouch", Place::Top({730, 1550}, {290, 290})).first);
    screen.pouchUpArrow = UpgradeArrow(pouch.Object());
    pouch.OnClick.Subscribe(screen, &HeroDisplayManager::ShowPouchDetail);
}

void Toolbar(SceneObject& column, HeroDisplayManager& screen) {
    SceneObject& row = Row(column, Place::TopBand(kStageHeight + 140, 200), 30).Object();
    // The caption is empty because the screen keeps the label and the text depends on its sort
    // order. With gaps of 30 the three buttons take 540 + 680 + 540 + 60 = 1820 units.
    const auto sort = ActionButton(row, "Hero.Sort", "icon/swap", "", Place::Sized({540, 200}), Tone::Blue);
    screen.sortButtonText = sort.label;
    sort.button.OnClick.Subscribe(screen, &HeroDisplayManager::OnSortButtonClicked);
    ActionButton(row, "Hero.EquipBest", "icon/star", "Equip Best", Place::Sized({680, 200}), Tone::Gold)
        .button.OnClick.Subscribe(screen, &HeroDisplayManager::OnEquipBestClicked);
    ActionButton(row, "Hero.Sell", "icon/sell", "Sell Extra", Place::Sized({540, 200}), Tone::Red)
        .button.OnClick.Subscribe(screen, &HeroDisplayManager::OnSellDuplicatesClicked);
}

// Passed to the screen as a function, so it gets a bare object and must set the size as well as
// the contents.
void ItemCard(SceneObject& object) {
    object.SetPlace(Place::Sized({320, 320}));
    auto& card = object.Add<UI::InventoryItemCard>();
    card.gear = Hero::GearTile(object);
    object.Add<Button>().OnClick.Subscribe(card, &UI::InventoryItemCard::OnClick);
}

UI::DesignSlotCard& DesignCounter(SceneObject& row, InventoryKey design) {
    SceneObject& pill = Plate(row, "ui/panel-wood", Place::Sized({408, 160})).Object();
    Picture(pill, Data::Config::Get().heroDisplay.GetDesignIcon(design), Place::Left({20, 4}, {124, 124}));
    auto& counter = pill.Add<UI::DesignSlotCard>();
    // The left inset of 150 clears the icon, which ends at 20 + 124 = 144.
    counter.countText = Named("Hero." + EnumName(design), Text(pill, "", Place::Fill(150, 0, 26, 8), 76));
    return counter;
}

SceneObject& EmptyNote(SceneObject& bag) {
    SceneObject& note = Group(bag, "Hero.Empty", Place::Center({0, -60}, {1600, 800}));
    SceneObject& row = Row(note, Place::TopBand(60, 320), 40).Object();
    for (SlotType slot : kEnumValues<SlotType>) {
        SceneObject& outline = Plate(row, "ui/slot-empty", Place::Sized({320, 320})).Object();
        Picture(outline, Data::Config::Get().heroDisplay.GetIcon(slot, Rarity::Rare), Place::Fill(50)).SetAlpha(0.35f);
    }
    Text(note, "No spare gear yet", Place::TopBand(450, 130), 96);
    Text(note, "Open the gate in the Shop to find some!", Place::TopBand(590, 100), 68).color = Palette::kGold;
    return note;
}

void Bag(SceneObject& column, HeroDisplayManager& screen) {
    SceneObject& bag =
        Plate(column, "ui/panel-dark", Place::Fill(50, kStageHeight + 380, 50, kFooterHeight + 90)).Object();
    // The note hangs on the bag and not on the scrolled content, so it stays put while the bag
    // scrolls.
    screen.emptyNote = EmptyNote(bag);
    SceneObject& content = Scroll(bag, "Hero.Bag", Place::Fill(12), Layout::Kind::Column, 28).content;
    screen.designParent = Row(content, Place::TopBand(0, 160), 26).Object();
    // Counters are stored in the order of `kDesignKeys`, and `designSlotCards` needs a place for
    // each key.
    for (int i = 0; InventoryKey design : kDesignKeys)
        screen.designSlotCards[i++] = DesignCounter(*screen.designParent, design);

    // The grid starts with no height and grows with its cards. Five cards of 320 with four gaps of
    // 28 make a row of 1712 units.
    Layout& grid = Grid(content, Place::TopBand(0, 0), 5, 28);
    grid.fitsContent = true;
    screen.inventoryParent = grid.Object();
    screen.buildItemCard = ItemCard;
}

}  // namespace

void BuildHero(SceneObject& root) {
    SceneObject& sheet = LobbyScreen(root, "Hero", MenuTab::Hero);
    auto& screen = sheet.Add<HeroDisplayManager>();
    SceneObject& column = Showcase(sheet, "backdrop/hero");
    MonkeyKing(column);
    // Stored under the same index that picks the card's position, so a slot type finds its card
    // directly.
    for (SlotType slot : kEnumValues<SlotType>) screen.slotCards[EnumIndex(slot)] = Slot(column, slot);
    Totals(column, screen);
    Toolbar(column, screen);
    Bag(column, screen);
    Hero::BuildPopups(sheet, screen);
}

}  // namespace Brindlecove::Scenes
