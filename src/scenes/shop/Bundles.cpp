/*
 * Builds the bundle offers: a popup card for the equipment bundle, the shop banner and the battle
 * shortcut that lead to it, and the mega bundle's card on the shop page. The builders lay out
 * empty labels and pictures without sprites, then store references to them in a card or offer
 * component, which supplies the content later. Button presses go to methods of those components
 * and hold no logic here. The equipment card must exist before its banner, which takes a reference
 * to it.
 */
#include "data/Config.h"
#include "scenes/kit/Sparkle.h"
#include "scenes/shop/Stalls.h"
#include "ui/common/Decorations.h"
#include "ui/shop/bundles/BundleOfferButton.h"
#include "ui/shop/bundles/MegaBundleCard.h"

namespace Brindlecove::Scenes::Shop {
namespace {

using namespace Kit;

// Translucent, so that the rays tint the card art behind them without hiding it.
constexpr Color kDaylight = Rgb(0xffffff, 0.6f);

/// A currency on a parchment tile. Answers its amount.
Label& GoodsTile(SceneObject& row, InventoryKey key, float size) {
    // Measures are shares of the tile's size. From the top, 0.09 + 0.56 for the picture and 0.28 +
    // 0.07 for the amount add up to 1, so the two meet without overlapping at any size. A tile of
    // 380 has a picture of about 213 and text of about 91.
    SceneObject& tile = Plate(row, "ui/panel", Place::Sized({size, size})).Object();
    Picture(tile, Data::Config::Get().currencyConfig.GetSprite(key), Place::Top({0, size * 0.09f}, Vec2{size * 0.56f}));
    return Ink(tile, "", Place::BottomBand(size * 0.07f, size * 0.28f, 20), size * 0.24f);
}

/// Answers the time; its plate comes with it.
std::pair<Image&, Label&> Countdown(SceneObject& parent, const Place& place) {
    // The tag is inset by 20 above and below: a plate 140 high gets a tag of 100.
    Image& plate = Plate(parent, "ui/pill", place);
    return {plate, PriceTag(plate.Object(), "icon/clock", "", Place::TopBand(20, place.size.y - 40, 24)).amount};
}

// No offset is given, so both captions start at the same spot on the stage. The card reaches their
// plates through labelPanels.
Label& EquipmentCaption(UI::EquipmentBundleCard& card, SceneObject& stage) {
    SceneObject& plate = Plate(stage, "ui/panel-navy", Place::Sized({680, 140})).Object();
    card.labelPanels.emplace_back(plate);
    return Text(plate, "", Place::Fill(30, 16, 30, 20), 68);
}

// Fills labelPanels in a fixed order, the two captions first and then the gem, jade and scroll
// tiles. Code that goes by index depends on it.
void BundleGoods(UI::EquipmentBundleCard& card, SceneObject& panel) {
    SceneObject& stage = Group(panel, "Bundle.Equipment", Place::Top({0, 560}, {1500, 1100}));
    Sunburst(stage, Place::Center({0, 120}, {1400, 1400}), kDaylight);
    // The card is given this holder of no size and not the figure in it, so it can move or scale
    // the holder while the figure keeps its own placement.
    card.monster1 = Group(stage, "MonkeyKing", Place::Center({-500, 60}, {}));
    Figure(*card.monster1, "monkey", Place::Sized({480, 520}));
    card.bundleIcon = Picture(stage, {}, Place::Center({150, 170}, {900, 900}));
    Twinkle(stage, {1300, 900}, 8);
    card.equipmentType1Txt = EquipmentCaption(card, stage);
    card.equipmentType2Txt = EquipmentCaption(card, stage);

    SceneObject& row = Row(panel, Place::BottomBand(620, 380), 60).Object();
    card.gemsCountTxt = GoodsTile(row, InventoryKey::Gems, 380);
    card.whiteJCountTxt = GoodsTile(row, InventoryKey::WhiteJade, 380);
    card.designCountTxt = GoodsTile(row, InventoryKey::Scroll, 380);
    // GoodsTile answers only the amount, so the tiles are collected from the row. This has to
    // follow the three calls above, or the row would still be empty.
    for (const auto& tile : row.Children()) card.labelPanels.emplace_back(*tile);
}

// The component goes on the holder and keeps the button as a separate object. It can then hide the
// button without switching itself off.
UI::BundleOfferButton& OfferButton(SceneObject& holder, Button& button) {
    auto& offer = holder.Add<UI::BundleOfferButton>();
    offer.activateButton = button.Object();
    button.OnClick.Subscribe(offer, &UI::BundleOfferButton::Open);
    return offer;
}

}  // namespace

UI::EquipmentBundleCard& EquipmentBundle(SceneObject& root) {
    // The card component lives outside the sheet, which starts hidden, so that it stays active and
    // can open the sheet.
    auto& card = root.AddChild("EquipmentBundle").Add<UI::EquipmentBundleCard>();
    SceneObject& sheet = Sheet(card.Object(), "Bundle", kPopup);
    sheet.SetActive(false);
    card.overlayParent = sheet;
    Shade(sheet, 0.82f);
    card.glowBg = Plate(sheet, "fx/glow", Place::Sized({3600, 4600}), Palette::kGold);

    // Made without a sprite, like the name picture and the bundle icon; the card holds the image
    // so that it can set the art.
    card.packBackground = Panel(sheet, {}, Place::Sized({1700, 2500}));
    card.packBackground->artScale = 1.5f;
    SceneObject& panel = card.packBackground->Object();
    card.bundleParent = panel;
    BundleGoods(card, panel);
    card.nameText = Ribbon(panel, "", Place::Top({0, -100}, {1340, 280}));
    // Ribbon answers its label, and the ribbon's image is on the label's parent. The card needs
    // both, one for the words and one for the art.
    card.packRibbon = card.nameText->Object().Parent()->Get<Image>();
    card.packNameImage =
        Picture(Plate(panel, "ui/panel", Place::Top({-270, 200}, {220, 220})).Object(), {}, Place::Fill(30));
    card.tierText = Text(panel, "", Place::Top({120, 230}, {520, 160}), 130);

    // The foot of the panel is stacked closely: the buy button spans 110 to 370 from the bottom,
    // the timer 420 to 560, and the goods row starts at 620.
    const auto [plate, time] = Countdown(panel, Place::Bottom({0, 420}, {860, 140}));
    card.timerBackground = plate;
    card.timerText = time;
    // Countdown takes no name, so the plate is given one afterwards.
    plate.Object().name = "Bundle.Timer";
    const TextButtonParts buy = TextButton(panel, "Bundle.Buy", "", Place::Bottom({0, 110}, {860, 260}), Tone::Gold);
    card.priceText = buy.label;
    buy.button.OnClick.Subscribe(card, &UI::EquipmentBundleCard::Purchase);

    Button& close = CloseButton(panel, "Bundle.Close");
    card.closeButton = close.Object();
    close.OnClick.Subscribe(card, &UI::EquipmentBundleCard::CloseEquipmentCard);
    return card;
}

// The offer component is put on the page, not on the banner, so it outlasts the banner being
// hidden.
void EquipmentBundleBanner(SceneObject& page, UI::EquipmentBundleCard& card) {
    Button& button = Pressable(page, "Specials.Bundle", Place::Sized({kWidth, 440}));
    SceneObject& banner = button.Object();
    banner.Add<Image>("ui/card-4");
    UI::BundleOfferButton& offer = OfferButton(page, button);
    offer.card = card;
    Sunburst(banner, Place::Left({110, 0}, {420, 420}), kDaylight);
    offer.icon = Picture(banner, {}, Place::Left({90, 14}, {460, 460}));
    Twinkle(offer.icon->Object(), {460, 340}, 3);
    offer.title = Text(banner, "", Place::Top({130, 66}, {960, 140}), 112);
    // Only the time is kept; the plate belongs to the banner and is shown and hidden with it.
    offer.buttonTimer = Countdown(banner, Place::Bottom({130, 76}, {760, 136})).second;
    Picture(banner, "icon/arrow-right", Place::Right({90, 0}, {160, 160}));
}

// Unlike the banner, this sets neither a card nor a title on the offer, so BundleOfferButton must
// not count on having them.
SceneObject& EquipmentBundleShortcut(SceneObject& parent, const Place& place) {
    SceneObject& holder = Group(parent, "BundleShortcut", place);
    Button& button = Pressable(holder, "Battle.Bundle", Place::Fill());
    Sunburst(button.Object(), Place::Top({0, -40}, {420, 420}));
    Picture(button.Object(), "ui/skill-ring", Place::Top({0, 30}, {280, 280}));
    Image& icon = Picture(button.Object(), {}, Place::Top({0, 10}, {300, 300}));
    // The bobbing is on the icon alone, so the button's touch area stays still.
    icon.Object().Add<UI::UIBob>().moveAmount = 24;
    // The negative margin makes the pill 50 wider than the button on either side.
    SceneObject& plate = Plate(button.Object(), "ui/pill", Place::BottomBand(0, 104, -50)).Object();
    Label& timer = Text(plate, "", Place::Fill(20, 6, 20, 6), 60);

    UI::BundleOfferButton& offer = OfferButton(holder, button);
    offer.icon = icon;
    offer.buttonTimer = timer;
    return holder;
}

UI::MegaBundleCard& MegaBundle(SceneObject& page) {
    SceneObject& group = Group(page, "Mega.Card", Place::Sized({kWidth, 1300}));
    auto& card = group.Add<UI::MegaBundleCard>();
    card.groupObject = group;
    // The top 80 of the group is left free for the title ribbon, which sticks out by just that
    // much. Change the two together.
    card.bundlePanel = Plate(group, {}, Place::Fill(0, 80, 0, 0));
    SceneObject& panel = card.bundlePanel->Object();
    Sunburst(panel, Place::TopLeft({70, 80}, {760, 760}), kDaylight);
    card.bundleIcon = Picture(panel, {}, Place::TopLeft({110, 130}, {680, 680}));
    Twinkle(card.bundleIcon->Object(), {640, 560}, 5);
    card.bundleName = Text(panel, "", Place::TopRight({80, 210}, {920, 150}), 108);
    card.bundleTier = Text(panel, "", Place::TopRight({80, 360}, {920, 110}), 84);
    card.bundleTier->color = Palette::kGold;

    const TextButtonParts buy = TextButton(panel, "Mega.Buy", "", Place::TopRight({190, 520}, {700, 230}), Tone::Gold);
    card.buyButton = buy.button;
    card.price = buy.label;
    buy.button.OnClick.Subscribe(card, &UI::MegaBundleCard::Purchase);

    SceneObject& row = Row(panel, Place::BottomBand(80, 300), 30).Object();
    // Amounts are stored by currency and not by position, so the order of kCurrencies decides only
    // how the tiles are lined up.
    for (const InventoryKey key : card.kCurrencies) card.countTexts[key] = GoodsTile(row, key, 300);

    // A dark veil over the whole card, hidden until wanted. It is added after the buy button and
    // the tiles so that it covers them, and before the title ribbon, which stays bright on top.
    card.purchasedPanel = Plate(panel, "ui/panel-white", Place::Fill(), Rgb(0x170b0a, 0.7f)).Object();
    Picture(*card.purchasedPanel, "icon/check", Place::Center({0, 150}, {300, 300}));
    Ribbon(*card.purchasedPanel, "Purchased", Place::Center({0, -150}, {1100, 280}), "ui/ribbon-jade");
    card.purchasedPanel->SetActive(false);
    Ribbon(panel, "Mega Bundle", Place::Top({0, -80}, {1100, 230}), "ui/ribbon-gold");
    return card;
}

}  // namespace Brindlecove::Scenes::Shop
