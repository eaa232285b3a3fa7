/*
 * Builds the shop's cards: shelves of packs sold for gems, gem packs, the two daily gifts and the
 * buddies' pack. Each builder makes a card component, usually with its pack's data, stores
 * references to the labels and pictures in it, and subscribes its button to one of the card's
 * methods. Texts left empty here are for the component to fill. FillPacksPage and FillGemsPage put
 * headings and shelves on a page from top to bottom, and the first also tells the tab manager how
 * far down two of its sections start.
 */
#include "data/Config.h"
#include "scenes/kit/Sparkle.h"
#include "scenes/shop/Stalls.h"
#include "ui/shop/cards/BuddiesPackCard.h"
#include "ui/shop/cards/DailyFreeEnergyButton.h"
#include "ui/shop/cards/DailyFreeGemButton.h"

namespace Brindlecove::Scenes::Shop {
namespace {

using namespace Kit;
using Data::Config;

// This and the height of kPackSize also enter the scroll positions worked out in FillPacksPage.
constexpr float kHeadingHeight = 220;
constexpr Vec2 kPackSize{580, 860}, kGemPackSize{890, 860};

void Heading(SceneObject& page, std::string title, Sprite ribbon) {
    SceneObject& heading = Group(page, "Heading", Place::Sized({kWidth, kHeadingHeight}));
    Picture(heading, "ui/divider", Place::Left({}, {420, 80}));
    Picture(heading, "ui/divider", Place::Right({}, {420, 80}));
    Ribbon(heading, std::move(title), Place::Sized({960, kHeadingHeight}), ribbon);
}

/// A red label stuck on at a slant.
Label& Sticker(SceneObject& parent, std::string text, const Place& place, float angle) {
    // The text is a child of the tag, so it slants along with it.
    SceneObject& tag = Plate(parent, "ui/tag", place).Object();
    tag.SetAngle(angle);
    return Text(tag, std::move(text), Place::Fill(20, 8, 20, 12), 58);
}

/// The heap of goods in a coloured window, with the card's note across the corner.
void GoodsWindow(UI::ShopCard& card, Sprite window, const Place& place) {
    // Takes its measures from the height alone, because a band gets its width from its parent. A
    // height of 490 gives rays of 460 and an icon of 450.
    SceneObject& frame = Plate(card.Object(), window, place).Object();
    Sunburst(frame, Place::Sized(Vec2{place.size.y - 30}), Rgb(0xffffff, 0.55f));
    card.icon = Picture(frame, {}, Place::Center({0, 24}, Vec2{place.size.y - 40}));
    card.note = Sticker(frame, "", Place::TopLeft({-30, 14}, {360, 96}), 7);
    // The tag behind the note is kept as well, so that a card with nothing to say can hide the red
    // label and not just its words.
    card.banner = card.note->Object().Parent();
}

/// An upright card: its name, its goods and their number, and under them the room for a button.
template <class Card, class Pack>
Card& UprightCard(SceneObject& shelf, const std::string& name, const Pack& pack, Vec2 size, Sprite window) {
    // Card must be a ShopCard that can be built from the pack, since GoodsWindow fills in the
    // common fields.
    auto& card = Plate(shelf, "ui/panel", Place::Sized(size)).Object().template Add<Card>(pack);
    // The suffix leaves the bare name free for the buy button, which the callers create with it.
    card.Object().name = name + "Card";
    card.title = Ink(card.Object(), "", Place::TopBand(30, 100, 36), 66);
    GoodsWindow(card, window, Place::TopBand(136, 490, 34));
    // The number spans 490 to 620 and the window 136 to 626, so it lies over the window's foot and
    // has to be added after it.
    card.quantity = Text(card.Object(), "", Place::Top({0, 490}, {340, 130}), 112);
    return card;
}

const Place kButtonPlace = Place::BottomBand(34, 184, 34);

void PackShelf(SceneObject& page, const std::vector<Data::PackSO>& packs, Sprite window,
               UI::NotEnoughGemPopUp& notEnoughGems) {
    SceneObject& shelf = Row(page, Place::Sized({kWidth, kPackSize.y}), kGap).Object();
    for (const Data::PackSO& pack : packs) {
        // The count is read before the card is added, so the names on each shelf are numbered from
        // 0.
        const std::string name = fmt::format("Packs.{}{}", EnumName(pack.itemType), shelf.Children().size());
        auto& card = UprightCard<UI::CardButton>(shelf, name, pack, kPackSize, window);
        // Every card on the shelf is given the same popup, for a buyer who is short of gems.
        card.notEnoughGemPopUp = notEnoughGems;
        const PriceButtonParts buy =
            PriceButton(card.Object(), name, "", "currency/gems", "", kButtonPlace, Tone::Jade);
        card.price = buy.price.amount;
        buy.button.OnClick.Subscribe(card, &UI::CardButton::BuyPack);
    }
}

void GemPack(SceneObject& shelf, const Data::GemSO& pack) {
    const std::size_t index = shelf.Children().size();
    const std::string name = fmt::format("Gems.Pack{}", index);
    // Integer division gives each pair of packs one frame: 0 and 1 get ui/frame-2, 2 and 3 get
    // ui/frame-3. In the two-column grid each row thus has its own look, and a longer list of
    // packs needs more frame sprites.
    auto& card = UprightCard<UI::GemButton>(shelf, name, pack, kGemPackSize, fmt::format("ui/frame-{}", 2 + index / 2));
    card.firstTimeObject =
        Sticker(card.Object(), "First buy x2", Place::TopRight({6, 134}, {400, 96}), -7).Object().Parent();

    // A small tag for the old quantity, struck through by a thin bar. The bar is a child of the
    // tag, so its 12 degrees come on top of the tag's 7.
    card.originalQtyObject = Plate(card.Object(), "ui/panel", Place::TopLeft({20, 440}, {220, 110})).Object();
    card.originalQtyObject->SetAngle(7);
    card.originalQuantity = Ink(*card.originalQtyObject, "", Place::Fill(20, 8, 20, 12), 62);
    Plate(*card.originalQtyObject, "ui/white", Place::Sized({180, 8}), Palette::kLacquer).Object().SetAngle(12);

    const TextButtonParts buy = TextButton(card.Object(), name, "", kButtonPlace, Tone::Jade);
    card.price = buy.label;
    buy.button.OnClick.Subscribe(card, &UI::GemButton::Purchase);
}

/// The three looks of a daily card's button.
void ClaimFaces(UI::DailyClaim& claim) {
    // Sets the claim's reference through the look parameter and answers the label. The three faces
    // are stacked on the same button, so the claim has to show one and hide the others.
    const auto face = [&](Ref<SceneObject>& look, Sprite plate, Sprite icon, std::string text) -> Label& {
        look = Plate(claim.Object(), plate).Object();
        return PriceTag(*look, icon, std::move(text), Place::TopBand(36, 120, 40)).amount;
    };
    face(claim.freeGO, ButtonSprite(Tone::Gold), "icon/gift", "Free");
    // The only label kept, as the other two faces have fixed words.
    claim.freeCounterLabel = face(claim.adsGO, ButtonSprite(Tone::Blue), "icon/ad", "");
    face(claim.claimedGO, "ui/button-grey", "icon/check", "Claimed");
}

// The method to call is a parameter because the cards name it differently: BuyPack for energy,
// ClaimAd for gems. Card also needs a claim field.
template <class Card, class Pack>
void DailyCard(SceneObject& page, const std::string& name, const Pack& pack, const UI::DailyClaim::Terms& terms,
               void (Card::*onPress)()) {
    SceneObject& panel = Plate(page, "ui/panel", Place::Sized({kWidth, 520})).Object();
    auto& card = panel.Add<Card>(pack);
    GoodsWindow(card, "ui/frame-1", Place::Left({34, 0}, {580, 452}));
    card.quantity = Text(panel, "", Place::BottomLeft({154, 44}, {340, 130}), 112);
    card.title = Ink(panel, "", Place::TopRight({60, 36}, {1100, 130}), 104);
    Ink(panel, "A gift every day, and more for ads!", Place::TopRight({60, 166}, {1100, 80}), 58);
    Twinkle(card.icon->Object(), {460, 340}, 3);

    Button& button = Pressable(panel, name, Place::BottomRight({210, 40}, {800, 210}));
    // Must be set before ClaimFaces, which is handed the claim through this very field.
    card.claim = button.Object().Add<UI::DailyClaim>(terms);
    ClaimFaces(*card.claim);
    button.OnClick.Subscribe(card, onPress);
}

}  // namespace

void FillPacksPage(SceneObject& page, Managers::ShopTabManager& tabs, UI::NotEnoughGemPopUp& notEnoughGems) {
    const Config& config = Config::Get();
    Heading(page, "Ads Tokens", "ui/ribbon");
    PackShelf(page, config.adsTokenPacks, "ui/frame-2", notEnoughGems);
    Heading(page, "Boss Keys", "ui/ribbon-purple");
    PackShelf(page, config.bossKeyPacks, "ui/frame-3", notEnoughGems);
    Heading(page, "Energy", "ui/ribbon-jade");
    DailyCard(page, "Packs.Daily", config.dailyEnergy, UI::DailyClaim::kEnergy, &UI::DailyFreeEnergyButton::BuyPack);
    PackShelf(page, config.energyPacks, "ui/frame-1", notEnoughGems);

    // A section is a heading and a shelf, each followed by a gap: 220 + 860 + 2 * kGap. Boss Keys
    // starts one section down and Energy two. The daily card comes below the Energy heading and
    // does not count, but anything added above that heading must be added to this sum.
    constexpr float kSectionHeight = kHeadingHeight + kPackSize.y + 2 * kGap;
    tabs.posYGuardianKey = kSectionHeight;
    tabs.posYEnergy = 2 * kSectionHeight;
}

void FillGemsPage(SceneObject& page) {
    const Config& config = Config::Get();
    DailyCard(page, "Gems.Daily", config.dailyGems, UI::DailyClaim::kGems, &UI::DailyFreeGemButton::ClaimAd);
    Heading(page, "Gem Packs", "ui/ribbon-purple");
    // The grid starts with no height and takes it from its content, so Arrange is called last,
    // once all the packs are in.
    Layout& shelf = Grid(page, Place::Sized({kWidth, 0}), 2, kGap);
    shelf.fitsContent = true;
    for (const Data::GemSO& pack : config.gemPacks) GemPack(shelf.Object(), pack);
    shelf.Arrange();
}

// The card sits on the background plate itself, which has no sprite yet, and keeps the popup it is
// given.
UI::BuddiesPackCard& BuddyPackCard(SceneObject& parent, std::string name, const Place& place, UI::Dialog& popup) {
    Image& background = Plate(parent, {}, place);
    SceneObject& object = background.Object();
    auto& card = object.Add<UI::BuddiesPackCard>();
    card.buddyPopup = popup;
    card.bundleBackground = background;
    Sunburst(object, Place::Left({30, 0}, {540, 540}), Rgb(0xffffff, 0.6f));
    card.bundleIcon = Picture(object, {}, Place::Left({50, 0}, {500, 500}));

    // The left margin of 590 clears the bundle's picture, which ends at 550.
    SceneObject& side = Group(object, "Terms", Place::Fill(590, 50, 70, 56));
    card.bundleNameTxt = Text(side, "", Place::TopBand(0, 120), 96);
    SceneObject& goods = Plate(side, "ui/pill", Place::TopBand(134, 150)).Object();
    card.scrollCountTxt = PriceTag(goods, "currency/scroll", "", Place::Left({30, 0}, {330, 116})).amount;
    card.sealCountTxt = Text(goods, "", Place::Right({30, 0}, {150, 116}), 88, kAlignLeft);
    // Each seal is 104 wide but only 56 from the last, so they overlap like a fan, at 360, 304,
    // 248 and so on from the right. The count takes up the last 180, so four seals fit (the fourth
    // is at 192) and a fifth would run into it.
    for (int i = 0; const InventoryKey seal : kSealKeys)
        Picture(goods, Config::Get().currencyConfig.GetSprite(seal), Place::Right({360 - 56 * i++, 0}, {104, 104}));

    const PriceButtonParts buy =
        PriceButton(side, std::move(name), "", "currency/gems", "", Place::BottomBand(0, 196, 80), Tone::Gold);
    card.bundlePriceTxt = buy.price.amount;
    buy.button.OnClick.Subscribe(card, &UI::BuddiesPackCard::PurchaseBuddiesPack);
    return card;
}

}  // namespace Brindlecove::Scenes::Shop
