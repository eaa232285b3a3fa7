/*
 * Builds the popup that presents rewards, and the layer on which currency icons fly away from it.
 * RewardPopup makes the hidden popup and has AddCards fill two pages, one for currencies and one
 * for equipment, with a card for every prize that can come up. BuildRewards then gathers the
 * targets of the flight from the header's counters and the tab bar's buttons. Both must therefore
 * be complete before it is called.
 */
#include "data/Config.h"
#include "scenes/footer/Footer.h"
#include "scenes/kit/Kit.h"
#include "ui/footer/NavButton.h"
#include "ui/rewards/FlyingCurrency.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::Scenes::Footer {
namespace {

using namespace Kit;
using UI::ShopRewardPopUp;

/// How a currency is presented, and the tab on which it is spent.
struct Prize {
    InventoryKey key;
    const char* name;
    const char* card;
    // Compared with the tab of each navigation button in BuildRewards, to find the icon this prize
    // can fly to.
    MenuTab home;
};

// The order here is the order of the cards on the page. A currency missing from this table gets
// neither a card nor a tab to fly to.
constexpr Prize kPrizes[]{
    {InventoryKey::Gems, "Gems", "ui/card-3", MenuTab::Shop},
    {InventoryKey::Coins, "Coins", "ui/card-1", MenuTab::Battle},
    {InventoryKey::Energy, "Energy", "ui/card-2", MenuTab::Battle},
    {InventoryKey::BossKey, "Boss Key", "ui/card-4", MenuTab::Boss},
    {InventoryKey::CoinGuardian, "Boss Coins", "ui/card-4", MenuTab::Boss},
    {InventoryKey::AdsToken, "Ads Token", "ui/card-2", MenuTab::Shop},
    {InventoryKey::WhiteJade, "White Jade", "ui/card-2", MenuTab::Hero},
    {InventoryKey::RodDesign, "Rod Design", "ui/card-1", MenuTab::Hero},
    {InventoryKey::GourdDesign, "Gourd Design", "ui/card-1", MenuTab::Hero},
    {InventoryKey::CrownDesign, "Crown Design", "ui/card-1", MenuTab::Hero},
    {InventoryKey::BodyDesign, "Body Design", "ui/card-1", MenuTab::Hero},
    {InventoryKey::Scroll, "Scroll", "ui/card-2", MenuTab::Buddy},
    {InventoryKey::SealFortitude, "Fortitude", "ui/card-3", MenuTab::Buddy},
    {InventoryKey::SealJoy, "Joy", "ui/card-3", MenuTab::Buddy},
    {InventoryKey::SealCreativity, "Creativity", "ui/card-3", MenuTab::Buddy},
    {InventoryKey::SealPeace, "Peace", "ui/card-3", MenuTab::Buddy},
};

/// A page of cards. It grows with them, and the panel with it.
SceneObject& Page(SceneObject& panel) {
    // Four cards of 370 with three gaps of 30 take 1570 of the 1600 units. The height starts at 0
    // and is left to fitsContent.
    Layout& grid = Grid(panel, Place::Center({0, -40}, {1600, 0}), 4, 30);
    grid.centerLastRow = grid.fitsContent = true;
    return grid.Object();
}

// References into the scene, so that AddCards can file the parts it needs. Nothing is owned here.
struct CardParts {
    SceneObject& card;
    Image &frame, &icon;
    Label& amount;
};

CardParts Card(SceneObject& page, const std::string& id, std::string name, Sprite frame, Sprite icon) {
    SceneObject& card = Group(page, "Card", Place::Sized({370, 520}));
    // The frame takes the upper 440 of the card's 520 units, which leaves room for the name in the
    // 72 at the bottom.
    Image& plate = Plate(card, frame, Place::TopBand(0, 440));
    Picture(card, "fx/glow", Place::Top({0, 20}, {330, 330})).SetAlpha(0.6f);
    Image& picture = Picture(card, icon, Place::Top({0, 55}, {240, 240}));
    // Named after the id and not the displayed name, so rewording a prize leaves the label's name
    // alone.
    Label& amount = Named("Reward." + id, Text(card, "0", Place::TopBand(295, 110, 30), 92));
    Ink(card, std::move(name), Place::BottomBand(0, 72), 54);
    return {card, plate, picture, amount};
}

// Needs popup.bgPanel to be set, since both pages are created inside it.
void AddCards(ShopRewardPopUp& popup) {
    const Data::Config& config = Data::Config::Get();
    popup.rewardGroup1 = Page(*popup.bgPanel);
    for (const Prize& prize : kPrizes) {
        const Sprite icon = config.currencyConfig.GetSprite(prize.key);
        const CardParts parts = Card(*popup.rewardGroup1, EnumName(prize.key), prize.name, prize.card, icon);
        // Only the card and the amount are kept, because the frame and icon of a currency are
        // settled here.
        popup.rewardCards.push_back({prize.key, parts.card, parts.amount});
    }
    popup.rewardGroup2 = Page(*popup.bgPanel);
    for (const SlotType slot : kEnumValues<SlotType>) {
        const Sprite icon = config.heroDisplay.GetIcon(slot, Rarity::Common);
        // The plain frame and the Common icon are starting values. Frame and icon are filed with
        // the card below, so that they can be changed to suit the item that is won.
        const CardParts parts = Card(*popup.rewardGroup2, EnumName(slot), EnumName(slot), "ui/card-0", icon);
        popup.equipmentRewardCards.push_back({slot, parts.card, parts.frame, parts.icon, parts.amount});
    }
}

/// Keeps the panel just tall enough for the page that is shown.
class FitsPage : public Component {
public:
    void OnLateFrame() override {
        // Looks for the layout among active objects only, which picks the page on show. It relies
        // on one of the pages being active whenever the frame is.
        const float pageHeight = Object().GetBelow<Layout>(Among::Active)->Object().Size().y;
        // The parent is resized, so the chest and ribbon placed by its top move along. One row of
        // 520 gives a height of 920; two rows with their gap make 1070 and give 1470. An emptier
        // page still counts as 520.
        Object().Parent()->SetSize({1840, std::max(pageHeight, 520.f) + 400});
    }
};

ShopRewardPopUp& RewardPopup(SceneObject& root) {
    SceneObject& sheet = Sheet(root, "Rewards", kReward);
    SceneObject& overlay = Shade(sheet, 0.82f).Object();
    SceneObject& body = Group(sheet, "Popup");
    // The shade and the body are siblings, hidden separately, so both have to be switched on to
    // show the popup.
    overlay.SetActive(false);
    body.SetActive(false);

    auto& popup = body.Add<ShopRewardPopUp>();
    popup.overlay = overlay;
    popup.bgGlow = Sunburst(body, Place::Sized({3600, 3600}));
    // With playOnEnable off, the sparkles do not start by themselves when the body is switched on;
    // they have to be played.
    popup.bgParticle = Group(body, "Sparkles")
                           .Add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx/star",
                                                                         .looping = true,
                                                                         .playOnEnable = false,
                                                                         .burst = 30,
                                                                         .rate = 16,
                                                                         .radius = 700,
                                                                         .lifetime = {1.6f, 2.6f},
                                                                         .speed = {300, 800},
                                                                         .radial = true,
                                                                         .drag = 0.5f,
                                                                         .size = {50, 130},
                                                                         .spin = {-120, 120},
                                                                         .color = Palette::kGold,
                                                                         .otherColor = kWhite});

    SceneObject& frame = Group(body, "Frame", Place::Sized({1840, 980}));
    popup.bgPanel = Plate(frame, "ui/popup").Object();
    // This has to sit on the panel itself: it searches for the pages below its object and resizes
    // the object above, which is the frame.
    popup.bgPanel->Add<FitsPage>();
    AddCards(popup);
    popup.chestImage = Picture(frame, "chest/closed-0", Place::Top({0, -590}, {560, 520}));
    Image& shine = Plate(popup.chestImage->Object(), "fx/glow", Place::Center({0, 40}, {700, 560}), Palette::kGold);
    shine.additive = true;
    shine.Object().name = "Image - Shine";
    // Ribbon returns something that lies on the ribbon, so the parent is taken in order to move or
    // hide the whole of it.
    popup.titleRibbon = Ribbon(frame, "Rewards", Place::Top({0, -110}, {1300, 280})).Object().Parent();

    // Covers the whole body and is added after the frame, so a tap anywhere counts, even on a
    // card. Its pressed look is off, as it would affect the full screen.
    popup.continueBtn = Pressable(body, "Reward.Close", Place::Fill());
    popup.continueBtn->showsState = false;
    // On a band of its own, since it lies over the main button of most screens.
    SceneObject& band =
        Plate(popup.continueBtn->Object(), "ui/panel-navy", Place::Bottom({0, 660}, {1100, 200})).Object();
    popup.continueTxt = Text(band, "Tap to continue", Place::Fill(30), 100);
    return popup;
}

}  // namespace

void BuildRewards(SceneObject& root, const UI::LobbyHeader& header, SceneObject& tabBar) {
    ShopRewardPopUp& popup = RewardPopup(root);
    for (const auto& [key, counter] : header.counters) popup.targetTransforms.push_back({key, counter.icon->Object()});
    // A prize can end up with two targets. Gems have a header counter and the Shop tab, while Rod
    // Design has no counter and gets only the Hero tab. The header's targets come first in the
    // list.
    for (const Prize& prize : kPrizes)
        for (const auto& button : tabBar.GetAllBelow<UI::NavButton>())
            if (button->tab == prize.home) popup.targetTransforms.push_back({prize.key, button->buttonIconObject});

    auto& flying = Sheet(root, "FlyingCurrency", kFlyingCurrency).Add<UI::FlyingCurrency>();
    flying.uiCanvas = flying.Object();
    // A name and a recipe for making one icon. The recipe captures nothing, so it can be kept and
    // run long after this function is done.
    flying.iconTemplate = {"Icon", [](SceneObject& icon) {
                               icon.SetPlace(Place::Sized({140, 140}));
                               icon.Add<Image>("currency/coins", Image::Fit::Contain);
                           }};
}

}  // namespace Brindlecove::Scenes::Footer
