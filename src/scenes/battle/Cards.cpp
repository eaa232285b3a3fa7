/*
 * Builds what is sold before a run: the wooden board, the row of buddy cards and the Chi upgrade.
 * Each card is a stack of layers, from the empty slot through the hire list and plus button to the
 * hired buddy's panel, and a later layer is drawn over an earlier one. The builders store what
 * they make in the BuddyCard and send presses to its methods. Many texts and pictures start empty
 * and are filled through those fields.
 */
#include "scenes/battle/Cards.h"

#include "data/Config.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/GrassEdge.h"
#include "gameplay/hud/LevelBoxIndicator.h"
#include "gameplay/hud/OptionBuddy.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/BattleCamera.h"
#include "scenes/kit/Kit.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Gameplay::BuddyCard;

/// Between two cards.
constexpr float kCardGap = 36;
// Negative offsets push the button 32 past the card's top and right edges. The fallen veil in
// HiredBuddy reaches out by the same 32, so change both together.
const Place kCornerPlace = Place::TopRight({-32, -32}, {160, 160});
/// Above the hire list, whose rows take the whole width of the card.
const Place kCrossPlace = Place::TopRight({0, -184}, {160, 160});

// Names the parts by card: index 1 and part "Hire2" give "Card1.Hire2". indexCard must be set
// before any builder runs, or the cards would share names.
std::string NameOn(const BuddyCard& card, std::string_view part) {
    return fmt::format("Card{}.{}", card.indexCard, part);
}

// Reads coinKey while the card is being built, so the key must be set first. Changing it later
// does not change the coin pictures already placed.
Sprite CoinOf(const BuddyCard& card) { return Data::Config::Get().currencyConfig.GetSprite(card.coinKey); }

/// An icon on a coloured disc with an ink rim.
SceneObject& Medallion(SceneObject& parent, Sprite icon, const Place& place, Color color) {
    // The ink plate shows as a rim 9 wide round the coloured one. The icon's margin is a fifth of
    // the width, so 200 gives 40 on each side; the place must therefore carry a real size and not
    // just margins.
    SceneObject& disc = Plate(parent, "ui/circle", place, Palette::kInk).Object();
    Plate(disc, "ui/circle", Place::Fill(9), color);
    Picture(disc, icon, Place::Fill(place.size.x * 0.2f));
    return disc;
}

void EmptySlot(BuddyCard& card) {
    // One portrait for each slot. at() throws for an index of 3 or more, so another formation slot
    // needs another name here.
    static constexpr std::array kStrangers{"rabbit/portrait-locked", "rooster/portrait-locked", "pig/portrait-locked"};
    Plate(card.Object(), "ui/slot-empty");
    SceneObject& hint = *(card.emptyHint = Group(card.Object(), "Hint"));
    Plate(hint, "fx/glow", Place::Center({0, 130}, {560, 500}), WithAlpha(Palette::kGold, 0.6f));
    Picture(hint, kStrangers.at(card.indexCard), Place::Center({0, 170}, {320, 320}));
    Text(hint, "Hire a buddy", Place::BottomBand(100, 110, 40), 72).color = Palette::kParchment;
}

/// It covers the empty card, and shrinks into a cross on the corner while the hire list is open.
void PlusButton(BuddyCard& card) {
    // The button fills the card at first, and crossPlace is where it goes as a cross. That place
    // ends 24 above the card, as it is raised by 184 and is 160 high.
    card.plusButton = Pressable(card.Object(), NameOn(card, "Add"), Place::Fill());
    card.plusButton->OnClick.Subscribe(card, &BuddyCard::PlusButton);
    card.xIcon = Medallion(card.plusButton->Object(), "icon/plus", Place::Sized({200, 200}), Palette::kJade);
    card.crossPlace = kCrossPlace;
}

// Rows are cut from kCardRowHeight, not from the card's real height: 720 / 4 gives 180 a row, less
// 4 for the gap, so row 2 starts 360 down and is 176 high. A card of another height would not fit
// them. The vacancy lies under the button in the same place, and shows where the button is hidden.
void HireOption(BuddyCard& card, int index) {
    const Place place = Place::TopBand(index * kCardRowHeight / 4, kCardRowHeight / 4 - 4);
    SceneObject& vacancy = Plate(*card.selectBuddyPanel, "ui/panel-dark", place).Object();
    Text(vacancy, "Room in the deck", Place::Fill(30), 52).color = Rgb(0xc49a74);

    Button& button = Pressable(*card.selectBuddyPanel, NameOn(card, fmt::format("Hire{}", index)), place);
    // The index is captured by value because the loop that passes it moves on, while the card is
    // captured by reference and must outlive the button.
    button.OnClick.Subscribe(card, [&card, index] { card.OnClickAddBuddy(index); });
    SceneObject& entry = button.Object();
    Plate(entry, "ui/panel");
    auto& option = entry.Add<Gameplay::OptionBuddy>();
    option.imagesSelecetBuddy = Picture(entry, {}, Place::Left({14, 6}, {180, 180}));
    option.textName = Ink(entry, "", Place::TopLeft({224, 10}, {250, 80}), 66, kAlignLeft);
    Picture(entry, CoinOf(card), Place::BottomLeft({224, 20}, {70, 70}));
    option.textPrice = Text(entry, "", Place::BottomLeft({302, 16}, {220, 78}), 66, kAlignLeft);
    option.roleIcon = Picture(entry, {}, Place::BottomLeft({140, 12}, {68, 68}));
    // Added last, so that it darkens everything else in the row.
    option.blockerButton = Plate(entry, "ui/panel-white", Place::Fill(4), Rgb(0x170b0a, 0.55f));
    // The rows are added in index order, so an entry's position in optionBuddies equals the index
    // that its press sends.
    card.optionBuddies.emplace_back(option);
}

/// The deck, a buddy to a line.
void HireList(BuddyCard& card) {
    card.selectBuddyPanel = Plate(card.Object(), "ui/panel-wood").Object();
    card.selectBuddyPanel->SetActive(false);
    PopsIn(*card.selectBuddyPanel);
    // The count belongs with the division by 4 in HireOption: change one without the other and the
    // rows overflow the card or leave part of it bare.
    for (int i = 0; i < 4; ++i) HireOption(card, i);
}

void Heading(BuddyCard& card, SceneObject& panel) {
    SceneObject& inset = Plate(panel, "ui/panel-inset", Place::TopBand(24, 226, 24)).Object();
    card.cardImage = Picture(inset, {}, Place::Left({6, 0}, {210, 210}));
    card.textLevelAtk = Named(NameOn(card, "Level"), Ink(inset, "", Place::TopLeft({222, 22}, {210, 110}), 92));
    // The pips are 54 wide and 57 apart, so the last one starts at 454 and ends at 508. The lit
    // picture is a child over the dark pip, so switching it off uncovers the dark one.
    for (int i = 0; i < 5; ++i) {
        SceneObject& box = Picture(inset, "ui/pip-off", Place::BottomLeft({226 + 57 * i, 28}, {54, 54})).Object();
        auto& indicator = box.Add<Gameplay::LevelBoxIndicator>();
        indicator.activeIndicator = Picture(box, "ui/pip-on").Object();
        PopsIn(*indicator.activeIndicator);
        card.levelBoxIndicator.emplace_back(indicator);
    }

    card.removeButton = Pressable(panel, NameOn(card, "Remove"), kCornerPlace);
    card.removeButton->OnClick.Subscribe(card, &BuddyCard::RemoveButton);
    Medallion(card.removeButton->Object(), "icon/close", Place::Sized({108, 108}), Palette::kLacquer);
}

// An upgrade button has its icon on the left, and beside that what the buddy has over what more of it costs.
const Place kIconPlace = Place::Left({0, 0}, {124, 140});
// The lines share the height without touching: the lower one runs from 4 to 86 above the bottom,
// and the upper one ends 86 above it.
const Place kUpperLine = Place::Fill(132, 4, 0, 86);
const Place kLowerLine = Place::BottomRight({0, 4}, {340, 82});

// Answers the value's label, not the line, so the caller can store it and the caption stays fixed.
// The caption ends at 150, just where the value's room begins.
Label& StatLine(SceneObject& content, std::string caption, std::string name) {
    SceneObject& line = Group(content, "Stat", kUpperLine);
    Text(line, std::move(caption), Place::Left({10, 0}, {140, 76}), 56, kAlignLeft).color = Palette::kParchment;
    return Named(std::move(name), Text(line, "", Place::Fill(150, 0, 10, 0), 60, kAlignRight));
}

void AttackButton(BuddyCard& card, SceneObject& panel) {
    // In a card 720 high, this band spans 246 to 458 from the bottom. That leaves 6 above the
    // health button, which ends at 240, and 12 under the heading, whose lower edge is at 470.
    const ButtonParts parts = BlankButton(panel, NameOn(card, "Attack"), Place::BottomBand(246, 212, 24), Tone::Red);
    parts.button.OnClick.Subscribe(card, &BuddyCard::UpgradeAttackBuddy);
    card.upgradeAttackButton = parts.button;
    card.allBackground = parts.face;
    card.normlBackgroundSprite = parts.face.GetSprite();
    card.disableBackgroundSprite = parts.face.disabledSprite;
    card.evoBackgroundSprite = ButtonSprite(Tone::Purple);
    card.maxBackgroundSprite = ButtonSprite(Tone::Gold);

    // The level-up and evolution groups lie in the same content, so one has to be hidden while the
    // other shows. Within the first, the price and the MAX sign share the lower line in the same
    // way.
    SceneObject& normal = *(card.normalPanel = Group(parts.content, "LevelUp"));
    card.weaponImage = Picture(normal, {}, Place::Left({6, 0}, {112, 164}));
    card.weaponImage->Object().SetAngle(-35);
    card.textDamageValue = StatLine(normal, "ATK", NameOn(card, "Damage"));
    const PriceParts price = PriceTag(normal, CoinOf(card), "", kLowerLine);
    card.coinAtkCost = price.object;
    card.textCostAtk = Named(NameOn(card, "AttackCost"), price.amount);
    card.panelMaxSign = Text(normal, "MAX", kLowerLine, 64).Object();

    SceneObject& evolution = *(card.evoPanel = Group(parts.content, "Evolution"));
    PopsIn(evolution);
    Picture(evolution, "icon/evolve", kIconPlace);
    SceneObject& step = Group(evolution, "Step", kUpperLine);
    card.textCurrentLevel = Text(step, "", Place::Left({10, 0}, {130, 76}), 58);
    Picture(step, "icon/arrow-right", Place::Sized({56, 56}));
    card.textNextLevel = Text(step, "", Place::Right({10, 0}, {130, 76}), 58);
    card.textNextLevel->color = Palette::kGold;
    card.textCostEvo = Named(NameOn(card, "EvolutionCost"), PriceTag(evolution, CoinOf(card), "", kLowerLine).amount);
}

void HealthButton(BuddyCard& card, SceneObject& panel) {
    const ButtonParts parts = BlankButton(panel, NameOn(card, "Health"), Place::BottomBand(28, 212, 24), Tone::Jade);
    parts.button.OnClick.Subscribe(card, &BuddyCard::UpgradeHealthBuddy);
    card.upgradeHpButton = parts.button;
    card.levelUpHp = parts.face;
    card.disableBackgroundSpriteHp = parts.face.disabledSprite;
    card.maxBackgroundSpriteHp = ButtonSprite(Tone::Gold);

    Picture(parts.content, "icon/health", Place::TopLeft({6, 6}, {116, 116}));
    card.textLevelHp =
        Named(NameOn(card, "HpLevel"), Text(parts.content, "", Place::BottomLeft({-10, 2}, {148, 68}), 52));
    card.textHpValue = StatLine(parts.content, "HP", NameOn(card, "Hp"));
    const PriceParts price = PriceTag(parts.content, CoinOf(card), "", kLowerLine);
    // Here the field holds only the coin's icon, while coinAtkCost holds the whole price tag.
    // Hiding it leaves the amount's label on view, and this button has no separate MAX sign.
    card.coinHpCost = price.icon.Object();
    card.textCostHp = Named(NameOn(card, "HealthCost"), price.amount);
}

void HiredBuddy(BuddyCard& card) {
    SceneObject& panel = Panel(card.Object(), "ui/panel").Object();
    card.mainCardPanel = panel;
    panel.SetActive(false);
    PopsIn(panel);
    Heading(card, panel);
    AttackButton(card, panel);
    HealthButton(card, panel);

    // The veil's reach is wider than its picture, to cover the corner button too.
    Image& reach = Panel(panel, "ui/white", Place::Fill(0, -32, -32, 0));
    // The reach is only an area and stays invisible. The veil inside takes the extra 32 off again,
    // as its margins of 36 at the top and right leave the same 4 inside the card as on the other
    // sides.
    reach.SetAlpha(0);
    card.fallenPanel = reach.Object();
    card.fallenPanel->SetActive(false);
    SceneObject& veil =
        Plate(reach.Object(), "ui/panel-white", Place::Fill(4, 36, 36, 4), Rgb(0x170b0a, 0.78f)).Object();
    Picture(veil, "icon/skull", Place::Center({0, 30}, {200, 200}));
    Named(NameOn(card, "Fallen"), Text(veil, "Fallen", Place::Center({0, -140}, {480, 120}), 88));
}

}  // namespace

SceneObject& FieldBoard(SceneObject& parent) {
    // The trim and the turf start slightly above the wood, to hide its upper edge. The trim also
    // runs 80 past both sides, which keeps its ends out of view.
    SceneObject& board = Wood(parent, Place::BottomBand(0, kFieldBoardHeight)).Object();
    Plate(board, "ui/panel-wood", Place::TopBand(-6, 56, -80));
    board.Add<Gameplay::GrassEdge>().turf = Tiles(board, "ui/grass-edge", Place::TopBand(-12, 120)).Object();
    return board;
}

// Half a gap is added to the margin here, and each card gives up another half on either side in
// BuddyCards. The outer cards thus stand kCardRowMargin + 36 from the edge, with 36 between
// neighbours.
Place CardBand(float gap, float height) {
    return Place::BottomBand(gap, height, Gameplay::BattleCamera::kCardRowMargin + kCardGap / 2);
}

SceneObject& BuddyCards(SceneObject& parent, const Place& place, bool guardianMode) {
    // The holder keeps the place on this screen, so the row inside can be lent to another parent
    // and come back to it.
    SceneObject& row = Group(Group(parent, "CardHolder", place), "Cards");
    constexpr float kShare = 1.f / Data::kFormationSlots;
    for (int i = 0; i < Data::kFormationSlots; ++i) {
        // Each card is anchored to its share of the row and then made 36 narrower about its
        // middle. With three slots, card 1 spans one third to two thirds, less 18 on each side.
        const Place third{{kShare * i, 0}, {kShare * (i + 1), 1}, Vec2{0.5f}, {}, {-kCardGap, 0}};
        auto& card = Group(row, "Card", third).Add<BuddyCard>();
        card.indexCard = i;
        card.guardianMode = guardianMode;
        card.coinKey = guardianMode ? InventoryKey::CoinGuardian : InventoryKey::Coins;
        EmptySlot(card);
        HireList(card);
        PlusButton(card);
        HiredBuddy(card);
    }
    return row;
}

void ChiUpgradePanel(SceneObject& parent, Gameplay::UIManager& ui) {
    SceneObject& panel = Plate(parent, "ui/panel-navy").Object();
    // The parent stays where it is and marks the panel's home, while the root is what moves
    // between screens. A second call would overwrite these fields, and the first panel would no
    // longer be reachable through them.
    ui.parentChi = parent;
    ui.rootChi = panel;
    Picture(panel, "icon/chi", Place::Left({20, 0}, {130, 150}));
    Text(panel, "Chi", Place::Left({150, 48}, {220, 80}), 56, kAlignLeft).color = Palette::kChi;
    ui.chiPerSecText = Named("Battle.ChiRate", Text(panel, "", Place::Left({150, -34}, {226, 90}), 64, kAlignLeft));

    const PriceButtonParts parts =
        PriceButton(panel, "Battle.Chi", "", "currency/coins", "", Place::Right({28, 0}, {330, 176}), Tone::Jade);
    parts.button.OnClick.Subscribe(ui, &Gameplay::UIManager::UpgradeLevelChi);
    ui.buttonUpgradeChi = parts.button;
    ui.costChiText = Named("Battle.ChiCost", parts.price.amount);
    // This coin starts with a fixed picture and is listed here so that the UIManager can reach it.
    // The cards' coins are chosen by coinKey instead and are not in the list.
    ui.modeCoinImages.emplace_back(parts.price.icon);
}

}  // namespace Brindlecove::Scenes
