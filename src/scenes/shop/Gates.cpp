/*
 * Builds the two summon gates of the shop, each a panel on a page with popups on the screen.
 * EquipmentGate and ResourceGate follow one course: they describe the gate in a GateLook, add its
 * display manager to a panel, hand it the popups, let Furnish build the shared picture and labels,
 * then put the summon buttons into the row that Furnish answers. The manager's fields are the
 * meeting point, since both the gate functions and Furnish fill them in. Portal is shared with the
 * reveal popups, so a change to it shows in both places.
 */
#include "data/Config.h"
#include "scenes/kit/DialogPopup.h"
#include "scenes/kit/Sparkle.h"
#include "scenes/shop/Stalls.h"
#include "ui/common/Decorations.h"
#include "ui/common/LobbyText.h"
#include "ui/shop/gates/GateDisplayManager.h"
#include "ui/shop/gates/ResourceGateDisplayManager.h"

namespace Brindlecove::Scenes::Shop {
namespace {

using namespace Kit;
using Data::Config;

// Used for the buttons and for the band that holds them, so that the two stay equally high.
constexpr float kButtonHeight = 260;

// The control's name joins the gate's screen name and the count, so ten pulls at the relic gate
// give "Relic.Summon10". The other parts of the price button are dropped, because its cost is
// fixed once the page is built.
Button& SummonButton(SceneObject& row, const GateLook& look, int count, int cost, float width, Tone tone) {
    return PriceButton(row, fmt::format("{}.Summon{}", look.screen, count), fmt::format("Summon x{}", count),
                       "currency/gems", UI::AmountText(cost), Place::Sized({width, kButtonHeight}), tone)
        .button;
}

/// The gate under its night sky, with its name, its level and a few of the things that it gives. Answers the row for
/// its buttons.
template <class Gate>
SceneObject& Furnish(Gate& gate, const GateLook& look, const std::vector<Sprite>& samples) {
    SceneObject& sky = Plate(gate.Object(), "ui/panel-white", Place::TopBand(30, 800, 30), look.night).Object();
    SceneObject& view = Group(sky, "View", Place::Fill(10));
    view.Add<Clipper>();
    Sunburst(view, Place::Center({-450, -40}, {1500, 1500}), WithAlpha(look.light, 0.5f));
    Portal(view, look, {-450, -46}, 0.8f).swirl.Add<UI::UIRotator>(50);
    Twinkle(view, {1700, 740}, 7);

    SceneObject& side = Group(sky, look.screen + ".Progress", Place::Fill(860, 20, 40, 30));
    Ribbon(side, look.title, Place::TopBand(0, 210, -20), look.ribbon);
    Wrapped(Text(side, look.blurb, Place::TopBand(205, 150), 58));
    // Four plates of 180 with gaps of 20 take up 780; a fifth sample would need 980.
    SceneObject& shelf = Row(side, Place::TopBand(370, 180), 20).Object();
    for (const Sprite sample : samples)
        Picture(Plate(shelf, "ui/panel-inset", Place::Sized({180, 180})).Object(), sample, Place::Fill(18));

    // The bar has to be stored before the next two lines, which reach it through the gate. Its
    // fill starts at zero and both labels start blank, so they say nothing until the manager sets
    // them.
    gate.progressBar = Bar(side, Place::BottomLeft({230, 30}, {440, 100}), Palette::kGold);
    gate.progressBar->fill = 0;
    // Hung on the parent of the bar's object rather than on that object itself, which makes the
    // text its sibling.
    gate.progressText = Text(*gate.progressBar->Object().Parent(), "", Place::Fill(14), 60);
    gate.levelText = Text(side, "", Place::BottomLeft({0, 25}, {220, 110}), 80);
    // The handler is named through the template parameter, so a type passed as Gate needs a
    // ShowChancePopUp, besides the progress fields set above.
    Chimes(IconButton(side, look.screen + ".Chances", "icon/info", Place::BottomRight({}, {170, 170})))
        .OnClick.Subscribe(gate, &Gate::ShowChancePopUp);

    return Row(gate.Object(), Place::BottomBand(36, kButtonHeight), 30).Object();
}

// The height is a sum: the sky ends at 30 + 800 = 830 and the buttons begin at 1156 - 36 - 260 =
// 860, which leaves 30 between them. Change one and the others must follow.
SceneObject& GatePanel(SceneObject& page) { return Plate(page, "ui/panel", Place::Sized({kWidth, 1156})).Object(); }

}  // namespace

// Everything hangs on a group of no size at the given point, so one scale and one position move
// the whole gate. The glow is made first and the arch last, with the swirl between them.
PortalParts Portal(SceneObject& parent, const GateLook& look, Vec2 at, float scale) {
    SceneObject& portal = Group(parent, "Portal", Place::Center(at, {}));
    portal.SetScale(scale);
    SceneObject& glow = Plate(portal, "fx/glow", Place::Sized({1500, 1500}), look.light).Object();
    // Four percent larger than its art, so that its edge reaches a little beyond the picture's own
    // size.
    SceneObject& swirl = Picture(portal, look.swirl, Place::Sized(look.swirl.Size() * 1.04f)).Object();
    // The arch is shifted by the centre of its picture's bounds, which keeps the origin in the
    // opening and not in the middle of the art.
    Picture(portal, look.arch, Place::Center(look.arch->picture.bounds.Center(), look.arch.Size()));
    return {portal, glow, swirl};
}

void EquipmentGate(SceneObject& page, SceneObject& screen, UI::NotEnoughGemPopUp& notEnoughGems) {
    const GateLook look{.screen = "Gate",
                        .title = "Armory Gate",
                        .blurb = "Summon equipment fit for the Monkey King!",
                        .arch = "gate/equipment",
                        .swirl = "gate/swirl-equipment",
                        .ribbon = "ui/ribbon-purple",
                        .light = Rgb(0xd06ff7),
                        .night = Rgb(0x4a3590)};
    auto& gate = GatePanel(page).Add<UI::GateDisplayManager>();
    gate.notEnoughGemsPopUp = notEnoughGems;
    gate.gateChancePopup = EquipmentOdds(screen);
    gate.rewardsPopup = EquipmentReveal(screen, look);

    SceneObject& row = Furnish(gate, look, {"gear/rod-4", "gear/gourd-3", "gear/crown-4", "gear/body-3"});
    const Data::GateTerms& terms = Config::Get().gate;
    // Three buttons and two gaps of 30 make 3 * 564 + 60 = 1752, which fits the panel's 1820.
    constexpr float kButtonWidth = 564;
    gate.summon1xButton = SummonButton(row, look, 1, terms.cost1x, kButtonWidth, Tone::Jade);
    // This one is paid for with an ad, so its price is left blank and the label for the amount is
    // kept as the counter of ads.
    const PriceButtonParts byAd = PriceButton(row, "Gate.SummonAd", "Summon x3", "icon/ad", "",
                                              Place::Sized({kButtonWidth, kButtonHeight}), Tone::Blue);
    gate.summon3xButton = byAd.button;
    gate.adsCountText = byAd.price.amount;
    gate.summon10xButton = SummonButton(row, look, 10, terms.cost10x, kButtonWidth, Tone::Gold);
}

void ResourceGate(SceneObject& page, SceneObject& screen, UI::NotEnoughGemPopUp& notEnoughGems) {
    const GateLook look{.screen = "Relic",
                        .title = "Relic Gate",
                        .blurb = "Summon scrolls, white jade and buddy seals!",
                        .arch = "gate/resource",
                        .swirl = "gate/swirl-resource",
                        .ribbon = "ui/ribbon-jade",
                        .light = Rgb(0x6ff7d0),
                        .night = Rgb(0x1f6a78)};
    auto& gate = GatePanel(page).Add<UI::ResourceGateDisplayManager>();
    gate.notEnoughGemsPopUp = notEnoughGems;
    gate.gateChancePopup = ResourceOdds(screen);
    gate.rewardsPopup = ResourceReveal(screen, look);

    SceneObject& row =
        Furnish(gate, look, {"currency/scroll", "currency/white-jade", "currency/seal-joy", "currency/seal-peace"});
    const Data::GateTerms& terms = Config::Get().resourceGate;
    // Two buttons and one gap make 2 * 861 + 30 = 1752, the same total as the three of the
    // equipment gate.
    constexpr float kButtonWidth = 861;
    gate.summon1xButton = SummonButton(row, look, 1, terms.cost1x, kButtonWidth, Tone::Jade);
    gate.summon10xButton = SummonButton(row, look, 10, terms.cost10x, kButtonWidth, Tone::Gold);
}

}  // namespace Brindlecove::Scenes::Shop
