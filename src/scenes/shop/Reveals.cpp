/*
 * Builds the popups that play a summon: the gate on an altar, its particles, a rack of reward
 * cards and a button over the whole sheet that closes it. RevealStage sets up all that the two
 * popups share and leaves the root switched off. EquipmentReveal and ResourceReveal then choose
 * the aura colours and add cards through RewardCard, which needs the rack that RevealStage stored.
 * The popup's component gets a reference to each piece that it has to move, play or show.
 */
#include "data/Config.h"
#include "scenes/kit/Sparkle.h"
#include "scenes/shop/Stalls.h"
#include "ui/shop/gates/GateRewardsPopup.h"
#include "ui/shop/gates/ResourceGateRewardsPopup.h"

namespace Brindlecove::Scenes::Shop {
namespace {

using namespace Kit;
using Settings = ParticleSystem::Settings;
using AuraColor = UI::GateReveal::AuraColor;

constexpr AuraColor kFire{Rgb(0xffe27a), Rgb(0xff7a3d), Rgb(0xffc83d), Rgb(0xff4a2f)};
constexpr AuraColor kViolet{Rgb(0xf3d0ff), Rgb(0xd06ff7), Rgb(0xd06ff7), Rgb(0xff9ee0)};
constexpr AuraColor kAzure{Rgb(0xd8f6ff), Rgb(0x49b2ff), Rgb(0x49d2ff), Rgb(0xffffff)};

// The emitter sits on a child of no size, so `at` is the point that the particles are placed
// around.
ParticleSystem& Spray(SceneObject& parent, Vec2 at, const Settings& settings) {
    return parent.AddChild("Particles", Place::Center(at, {})).Add<ParticleSystem>(settings);
}

/// The light that pours out of the gate once it has opened.
void Radiance(UI::GateReveal& reveal, bool fromTheStart) {
    // The base of all three sprays. When fromTheStart is false none of them plays on being
    // enabled, and the popup has to start them itself.
    const Settings lasting{.looping = true, .playOnEnable = fromTheStart, .fadeIn = 0.15f, .additive = true};

    Settings glow = lasting;
    glow.sprite = "fx/glow";
    glow.burst = 1;
    // At 1.5 a second and a lifetime of 2, about three glows overlap at any time, so the light
    // does not blink between them.
    glow.rate = 1.5f;
    glow.lifetime = 2;
    glow.size = {2200, 2800};
    reveal.glowParticle = Spray(*reveal.altar, {}, glow);

    // Copied from the glow, not from the base, so the burst of one and the size carry over; a
    // change to those above alters the rays as well.
    Settings rays = glow;
    rays.sprite = "fx/rays";
    rays.rate = 0.8f;
    rays.lifetime = 3;
    rays.endScale = 1.5f;
    rays.angle = {0, 360};
    rays.spin = {-14, 14};
    // Hung on the glow's own object, which must therefore exist by now, and which takes the rays
    // along when it moves or is switched off.
    reveal.subRayParticle = Spray(reveal.glowParticle->Object(), {}, rays);

    Settings stars = lasting;
    stars.sprite = "fx/spark";
    // The burst of 40 is close to the number that the rate keeps alive, about 26 * 1.8 = 47, so
    // the stars are dense from the first moment.
    stars.burst = 40;
    stars.rate = 26;
    stars.radius = 600;
    stars.radial = true;
    stars.speed = {200, 700};
    stars.lifetime = {1.2f, 2.4f};
    stars.size = {50, 150};
    reveal.blinkParticle = Spray(*reveal.altar, {}, stars);
}

/// Sparks that are sucked into the gate from all round.
Settings Inrush(Color light) {
    // The speed is negative, which turns the outward motion inward. In 0.85 seconds a spark covers
    // between 1105 and about 1488 of the 1500 to the centre, so it dies before it can shoot out on
    // the other side. Raise the speed or the lifetime and that margin of 12 is gone.
    return {.sprite = "fx/spark",
            .looping = true,
            .playOnEnable = false,
            .rate = 90,
            .radius = 1500,
            .fromRim = true,
            .lifetime = 0.85f,
            .speed = {-1750, -1300},
            .radial = true,
            .size = {80, 220},
            .endScale = 0.2f,
            .spin = {-300, 300},
            .otherColor = light,
            .fadeIn = 0.3f,
            .fadeOut = 0.15f,
            .additive = true};
}

template <class Reveal>
Reveal& RevealStage(SceneObject& screen, const GateLook& look, int columns, bool radiantFromTheStart) {
    SceneObject& root = Sheet(screen, "Reveal", kPopup);
    // Switched off before anything is added, so that emitters set to play on enabling wait for the
    // popup to be shown.
    root.SetActive(false);
    auto& reveal = root.Add<Reveal>();
    Panel(root, "ui/white").color = Rgb(0x120a20);
    Plate(root, "ui/fade", Place::Fill(), look.night);
    Tiles(root, "ui/pattern").SetAlpha(0.3f);
    Twinkle(root, {2600, 4000}, 16);

    SceneObject& altar = Group(root, "Altar", Place::Sized({}));
    // Radiance reads the altar from the reveal, so this must come before that call.
    reveal.altar = altar;
    reveal.altarRaisedY = 1020;
    Radiance(reveal, radiantFromTheStart);
    Picture(altar, "ui/pedestal", Place::Center({0, -660}, {1760, 650}));
    const PortalParts portal = Portal(altar, look, {}, 1.42f);
    reveal.gateParent = portal.object;
    reveal.gateGlow = portal.glow;
    reveal.gateSwirl = portal.swirl;
    reveal.blackHolePrtcl = Spray(altar, {}, Inrush(look.light));

    // Four columns need 4 * 420 + 3 * 30 = 1770 of the 1860. Ten cards then make three rows, 3 *
    // 560 + 2 * 30 = 1740 of the 1750, and the last two cards are centred.
    Layout& rack = Grid(root, Place::Center({0, -870}, {1860, 1750}), columns, 30);
    rack.centerLastRow = true;
    reveal.cardRack = rack.Object();

    // Covers the whole sheet, so a tap anywhere closes it. It starts switched off, which keeps a
    // tap during the show from ending it; the text below is its child and appears with it.
    reveal.closeButton = Pressable(root, "Summon.Close", Place::Fill());
    reveal.closeButton->showsState = false;
    reveal.closeButton->OnClick.Subscribe(reveal, &Reveal::Hide);
    reveal.closeButton->Object().SetActive(false);
    reveal.closeText =
        Text(reveal.closeButton->Object(), "Tap to continue", Place::Center({0, -1880}, {1400, 140}), 96);
    // Made last, to lie over everything else, and fully transparent until the popup brings it up
    // for a flash.
    reveal.whiteScreen = Plate(root, "ui/white", Place::Fill(), Rgb(0xffffff, 0));
    return reveal;
}

// Adds a hidden card to the rack and to the reveal's list, in the order of the calls. The aura is
// made first, so that it lies behind the frame.
UI::GateRewardCard& RewardCard(UI::GateReveal& reveal, Sprite frame, Sprite icon, float textSize) {
    SceneObject& object = Group(*reveal.cardRack, "Summon.Card", Place::Sized({420, 560}));
    object.SetActive(false);
    auto& card = object.Add<UI::GateRewardCard>();
    card.auraParticle = Spray(object, {0, 80},
                              {.sprite = "fx/rays",
                               .looping = true,
                               .playOnEnable = false,
                               .burst = 1,
                               .rate = 1,
                               .lifetime = 1.6f,
                               .size = {680, 800},
                               .endScale = 1.25f,
                               .angle = {0, 360},
                               .spin = 30,
                               .fadeIn = 0.2f,
                               .additive = true});
    card.frameImage = Plate(object, frame, Place::Top({}, {400, 400}));
    Plate(card.frameImage->Object(), "ui/circle", Place::Fill(52), WithAlpha(Palette::kParchment, 0.6f));
    card.iconImage = Picture(card.frameImage->Object(), icon, Place::Fill(50));
    card.nameText = Wrapped(Text(object, "", Place::BottomBand(0, 154, 20), textSize));
    reveal.cards.emplace_back(card);
    return card;
}

}  // namespace

UI::GateRewardsPopup& EquipmentReveal(SceneObject& screen, const GateLook& look) {
    auto& reveal = RevealStage<UI::GateRewardsPopup>(screen, look, 4, false);
    reveal.auraColors = {kFire, kViolet, kAzure};
    // Ten cards for the largest summon; a smaller one leaves the rest hidden. Frame and icon are
    // empty because they depend on what is drawn.
    for (int i = 0; i < 10; ++i) RewardCard(reveal, {}, {}, 60);
    return reveal;
}

UI::ResourceGateRewardsPopup& ResourceReveal(SceneObject& screen, const GateLook& look) {
    auto& reveal = RevealStage<UI::ResourceGateRewardsPopup>(screen, look, 3, true);
    reveal.normalAura = kAzure;
    reveal.sealsAura = kViolet;
    // Here each material has a fixed card, so frame and icon are settled now. The cards follow the
    // order of kMaterials, which lets an index into one serve for the other.
    for (const InventoryKey key : reveal.kMaterials)
        RewardCard(reveal, reveal.IsSeal(key) ? "ui/frame-3" : "ui/frame-2",
                   Data::Config::Get().currencyConfig.GetSprite(key), 110);
    return reveal;
}

}  // namespace Brindlecove::Scenes::Shop
