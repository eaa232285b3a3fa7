/*
 * Builds the interface seen before a run: the stage's title, the buttons at the sides, and the Chi
 * upgrade beside the start button. Parts are stored in the UIManager as they are made, and several
 * steps then build on those stored parts. The Chi panel and the offers each have a parent that
 * stays and a root inside it that can be lent to another screen. The coin offer comes from
 * AdOffer, which other code can use as well.
 */
#include "gameplay/hud/TimerButtonAds.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/Cards.h"
#include "scenes/shop/Stalls.h"
#include "ui/map/MapButton.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Gameplay::UIManager;

// With the 40 added for the column it makes 300, the width of kOffersSize and of the coin offer.
constexpr float kSideButtonWidth = 260;

Button& SideButton(SceneObject& side, std::string name, Sprite icon, std::string caption, Tone tone) {
    const ButtonParts parts = BlankButton(side, std::move(name), Place::Sized({kSideButtonWidth, 260}), tone);
    Picture(parts.content, icon, Place::TopBand(4, 156));
    Text(parts.content, std::move(caption), Place::BottomBand(0, 72, -16), 56);
    return parts.button;
}

}  // namespace

// The reward and the clock share one line, so only one of them can show at a time; the timer gets
// both objects for that. The offer starts inactive, and something else has to switch it on.
AdOfferParts AdOffer(SceneObject& parent, std::string name, std::string lastPressKey, Sprite icon, const Place& place) {
    const ButtonParts parts = BlankButton(parent, std::move(name), place, Tone::Blue);
    SceneObject& offer = parts.button.Object();
    offer.SetActive(false);
    PopsIn(offer);
    Picture(parts.content, "icon/ad", Place::TopBand(10, 124));
    const Place line = Place::BottomBand(4, 70, -14);
    const PriceParts reward = PriceTag(parts.content, icon, "", line);
    const PriceParts rest = PriceTag(parts.content, "icon/clock", "", line);

    auto& timer = offer.Add<Gameplay::TimerButtonAds>();
    timer.LastPressKey = std::move(lastPressKey);
    timer.button = parts.button;
    timer.panelAmountCoin = reward.object;
    timer.panelTimer = rest.object;
    timer.timerText = rest.amount;
    // The timer listens to the press itself. What the press earns is up to the caller, who
    // subscribes to the same button, as PrepareTop does with BonusCoinAds.
    parts.button.OnClick.Subscribe(timer, &Gameplay::TimerButtonAds::ButtonAdsPressed);
    return {parts.button, reward};
}

void PrepareTop(SceneObject& column, UIManager& ui) {
    SceneObject& title = Group(column, "Title", Place::TopBand(340, 400));
    ui.panelStartContent.emplace_back(title);
    ui.levelNameText = Named("Battle.Stage", Ribbon(title, "", Place::Top({}, {1460, 280})));
    ui.dificultyText = Named("Battle.Difficulty", Text(title, "", Place::Top({0, 270}, {900, 100}), 72));
    ui.pouchHintText = Named("Battle.PouchHint", Note(title, Place::Top({0, 385}, {1000, 190})));

    // This must be set before the lines below, which hang the shortcut and the side column on it.
    ui.canvasMiddle = Group(column, "Middle");
    ui.buttonsBundle.emplace_back(
        Shop::EquipmentBundleShortcut(*ui.canvasMiddle, Place::TopLeft({80, 730}, {360, 400})));
    // The column's 900 hold the map button, a gap and the offers: 260 + 36 + 560 = 856. The offers
    // in turn need 260 + 36 + 260 = 556 of their 560, so another button would need more room in
    // both.
    const Place rightSide = Place::TopRight({40, 700}, {kSideButtonWidth + 40, 900});
    Layout& side = Column(*ui.canvasMiddle, rightSide, 36);
    side.align = 0;
    Button& map = SideButton(side.Object(), "Battle.Map", "icon/map", "Map", Tone::Wood);
    map.OnClick.Subscribe(map.Object().Add<UI::MapButton>(), &UI::MapButton::ShowMap);

    // These two serve the guardian's party as well, and go to its screen with the Chi upgrade.
    ui.parentOffers = Group(side.Object(), "Offers", Place::Sized(kOffersSize));
    // The outer group has a fixed size and keeps its room in the side column even while the inner
    // one is away.
    Layout& offers = Column(*ui.parentOffers, Place::Fill(), 36);
    offers.align = 0;
    ui.rootOffers = offers.Object();

    Button& evolutions = SideButton(*ui.rootOffers, "Battle.Evolutions", "icon/evolve", "Powers", Tone::Purple);
    evolutions.OnClick.Subscribe(ui, &UIManager::OpenEvoPanel);
    ui.evoButton = evolutions.Object();
    // Hidden at first, and reached through evoButton when it is to appear.
    ui.evoButton->SetActive(false);

    const AdOfferParts coins =
        AdOffer(*ui.rootOffers, "Battle.CoinAd", "CoinAdLastPress", "currency/coins", Place::Sized({300, 260}));
    coins.button.OnClick.Subscribe(ui, &UIManager::BonusCoinAds);
    // emplace_back answers the entry just added, so the list and buttonCoinAds name the same
    // object.
    ui.buttonCoinAds = ui.allAdsButton.emplace_back(coins.button.Object());
    ui.adsCoinRewardText = Named("Battle.CoinAdAmount", coins.reward.amount);
    ui.modeCoinImages.emplace_back(coins.reward.icon);
}

void PrepareBottom(SceneObject& screen, UIManager& ui) {
    SceneObject& panel = Group(screen, "Prepare", CardBand(420, kChiPanelSize.y));
    ui.preparePanel = panel;
    ChiUpgradePanel(Group(panel, "Chi", Place::Left({}, kChiPanelSize)), ui);

    // The start button takes the width that the Chi panel leaves, from 760 + 50 = 810 to the
    // band's right edge. The margins of -5 make it 280 high against the panel's 270.
    const TextButtonParts start =
        TextButton(panel, "Battle.Start", "Battle!", Place::Fill(kChiPanelSize.x + 50, -5, 0, -5), Tone::Gold);
    start.label.style.size = 136;
    start.button.OnClick.Subscribe(ui, &UIManager::StartGame);
    ui.buttonStart = start.button;
}

}  // namespace Brindlecove::Scenes
