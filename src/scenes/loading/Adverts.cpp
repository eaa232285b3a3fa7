/*
 * Builds the house ads, a small banner and a full-screen advert, and hands their parts to the
 * HouseAds component that runs them. Both are made from the same table: each row yields one banner
 * spot and one full-screen spot, added in the same order, so an index means the same advert in
 * both lists. A full-screen spot carries a Showreel, which replays the entrance whenever the spot
 * is enabled. Both sheets start hidden. Whatever moves in a full-screen spot runs on real time,
 * because the game is paused behind it.
 */
#include "engine/particles/ParticleSystem.h"
#include "scenes/kit/Kit.h"
#include "scenes/loading/ServiceScreens.h"
#include "ui/ads/GamePause.h"
#include "ui/ads/HouseAds.h"

namespace Brindlecove::Scenes::Loading {
namespace {

using namespace Kit;

// Holds plain pointers to string literals, which is what lets the table below be constexpr.
struct Advert {
    const char *shop, *patter, *slogan, *smallPrint;
    const char *backdrop, *ribbon, *seller, *product, *confetti;
    /// The side on which the seller stands to face the goods.
    float side;
    // Tints the whole background of the full-screen spot and the plate of the banner spot.
    Color color;
};

// A new row needs no other change here: BuildHouseAds loops over the table for both kinds of spot.
constexpr Advert kAdverts[]{
    {"Pig's Power Noodles", "One bowl and I flattened a camp!", "Slurp today, smash tomorrow.",
     "May contain lightning. The chef has tasted your portion.", "backdrop/buddies", "ui/ribbon", "pig",
     "pack/energy-1", "fx/petal", -1, Rgb(0xe8833a)},
    {"Cloud Nine Outfitters", "Does this crown make me look immortal?", "Dress for the heaven you want.",
     "Crowns may tighten. Cloud sold separately.", "backdrop/hero", "ui/ribbon-jade", "monkey", "pack/equipment-1",
     "fx/star", -1, Rgb(0x3a9ad9)},
    {"Ghoul & Sons, Locksmiths", "We hop right over, day or night!", "Opening doors best left shut.",
     "A family business for 900 years. Same staff.", "backdrop/guardian", "ui/ribbon-purple", "ghoul", "pack/key-1",
     "fx/spark", 1, Rgb(0x6a3fa8)},
};

/// Plays a spot from its beginning each time that it is shown, in real time, since the game stands still behind it.
class Showreel : public Component {
public:
    /// These pop in one after another.
    std::vector<Ref<SceneObject>> cues;
    // Spot must set both before the first frame, since OnFrame uses them without a check.
    Ref<SceneObject> product, rays;

    // Tweens left from an earlier showing are killed first, or they would go on driving the scale
    // that is reset here. With five cues the delays are 0, 0.45, 0.9, 1.35 and 1.8 seconds. Each
    // pop takes 0.35, so one ends before the next begins and the last is done after 2.15 seconds.
    void OnEnabled() override {
        float delay = 0;
        for (const auto& cue : cues) {
            cue->KillTweens();
            cue->SetScale(0);
            Tween::Scale(*cue, 1, 0.35f).With(Ease::OutBack).After(delay).InRealTime();
            delay += 0.45f;
        }
    }

    // The product swings 6 degrees either way and swells between 0.95 and 1.05, twice as fast as
    // it swings. It is a child of the goods group, so setting its scale every frame does not fight
    // the pop-in tween, which scales the group.
    void OnFrame() override {
        const auto now = static_cast<float>(Time().realNow);
        product->SetAngle(6 * std::sin(3 * now));
        product->SetScale(1 + 0.05f * std::sin(6 * now));
        rays->SetAngle(-25 * now);
    }
};

// Bubble and tail both shift towards the seller. With side -1 the bubble sits at -190 and its tail
// 220 further, at -410, close to the seller's -430.
SceneObject& Speech(SceneObject& stage, const Advert& advert) {
    SceneObject& bubble = Plate(stage, "ui/bubble", Place::Top({advert.side * 190, 230}, {1140, 330})).Object();
    Picture(bubble, "ui/bubble-tail", Place::Bottom({advert.side * 220, -68}, {100, 84}));
    Wrapped(Ink(bubble, advert.patter, Place::Fill(60, 40, 60, 40), 86));
    return bubble;
}

// Parts are built from back to front. The reel goes on first with nothing in it, and its
// references are filled in as the parts are made.
SceneObject& Spot(SceneObject& screen, const Advert& advert) {
    SceneObject& spot = Plate(screen, "ui/white", Place::Fill(), advert.color).Object();
    Tiles(spot, "ui/pattern");
    auto& reel = spot.Add<Showreel>();
    reel.rays = Plate(spot, "fx/rays", Place::Sized({5200, 5200}), Color{1, 1, 1, 0.45f}).Object();

    SceneObject& frame = Plate(spot, "ui/panel-wood", Place::Center({0, 280}, {1820, 1900})).Object();
    SceneObject& stage = Group(frame, "Stage", Place::Fill(40));
    // Keeps the covering backdrop and the falling confetti inside the wooden frame. The title
    // hangs on the frame instead, as it rises 170 above the edge and would be cut off here.
    stage.Add<Clipper>();
    Plate(stage, advert.backdrop).fit = Image::Fit::Cover;
    const Rig& seller = Figure(stage, advert.seller, Place::Bottom({advert.side * 430, 250}, {700, 780}));
    // Without this the seller would freeze, since the advert is shown while game time stands
    // still.
    for (const auto& animator : seller.Animators()) animator->ignoresTimeScale = true;
    // The minus sign puts the goods across from the seller: side -1 gives +390 against -430.
    SceneObject& goods = Group(stage, "Goods", Place::Bottom({advert.side * -390, 180}, {860, 860}));
    reel.product = Picture(goods, advert.product).Object();
    // A box of no height makes the pieces start along one line at the top of the stage. Nine a
    // second for 4 seconds keeps about 36 falling.
    Group(stage, "Confetti", Place::Top({}, {}))
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprite = advert.confetti,
                                                      .looping = true,
                                                      .rate = 9,
                                                      .box = {1700, 0},
                                                      .lifetime = 4,
                                                      .speed = {300, 520},
                                                      .direction = {250, 290},
                                                      .size = {50, 90},
                                                      .spin = {-140, 140},
                                                      .color = Rgb(0xffd9e6),
                                                      .otherColor = Palette::kGold,
                                                      .realTime = true});

    // Ribbon answers its label, so the parent is taken to make the whole ribbon pop in and not
    // just the words.
    SceneObject& title =
        *Ribbon(frame, advert.shop, Place::Top({0, -170}, {1800, 280}), advert.ribbon).Object().Parent();
    SceneObject& slogan = Text(spot, advert.slogan, Place::Center({0, -860}, {1800, 190}), 120).Object();
    SceneObject& smallPrint = Text(spot, advert.smallPrint, Place::Center({0, -1030}, {1800, 100}), 60).Object();
    // The order of this list is the order of entry.
    reel.cues = {title, goods, Speech(stage, advert), slogan, smallPrint};
    return spot;
}

SceneObject& BannerSpot(SceneObject& banner, const Advert& advert) {
    SceneObject& spot = Plate(banner, "ui/panel-white", Place::Fill(10), advert.color).Object();
    Picture(spot, advert.product, Place::Left({}, {170, 170}));
    Wrapped(Text(spot, advert.shop, Place::Fill(170, 8, 16, 8), 52));
    return spot;
}

// The letters scale with the tag: a height of 120 gives a text size of about 82.
void AdTag(SceneObject& parent, const Place& place) {
    Text(Plate(parent, "ui/tag", place).Object(), "Ad", Place::Fill(), place.size.y * 0.68f);
}

}  // namespace

// HouseAds is added first because the buttons below subscribe with it, and its fields are filled
// as the parts come into being.
void BuildHouseAds(SceneObject& object) {
    auto& ads = object.Add<UI::HouseAds>();

    // The banner fits between the run's coin counter and its buttons, and takes no touch.
    ads.banner = Sheet(object, "Banner", kHeader);
    ads.banner->SetActive(false);
    SceneObject& board =
        Plate(SafeColumn(*ads.banner), "ui/panel-wood", Place::TopLeft({560, 50}, {660, 180})).Object();
    for (const Advert& advert : kAdverts) ads.bannerSpots.emplace_back(BannerSpot(board, advert));
    AdTag(board, Place::TopLeft({-16, -30}, {110, 72}));

    SceneObject& screen = Sheet(object, "Advert", kAd);
    ads.screen = screen;
    // Switched off before GamePause and the spots are added. Keep this order, since a Showreel
    // starts its tweens on being enabled.
    screen.SetActive(false);
    screen.Add<UI::GamePause>();
    Shade(screen, 1);
    for (const Advert& advert : kAdverts) ads.spots.emplace_back(Spot(screen, advert));

    // Comes after the spots so that the tag, the buttons and the countdown lie over whichever spot
    // is showing.
    SceneObject& column = SafeColumn(screen);
    AdTag(column, Place::TopLeft({50, 80}, {200, 120}));
    IconButton(column, "Ad.Close", "icon/close", Place::TopRight({50, 50}, {180, 190}), Tone::Red)
        .OnClick.Subscribe(ads, &UI::HouseAds::Close);

    // The countdown and the Continue button share one place, both centred 460 above the bottom
    // (380 + 80 and 340 + 120), so one can stand in for the other.
    ads.countdownBar = Bar(column, Place::Bottom({0, 380}, {1560, 160}), Palette::kGold);
    // The bar's parent is kept as the countdown, and the text hangs on it too, so hiding that one
    // object hides both.
    ads.countdown = ads.countdownBar->Object().Parent();
    ads.countdownText = Text(*ads.countdown, "", Place::Fill(), 88);
    Button& onward =
        TextButton(column, "Ad.Continue", "Continue", Place::Bottom({0, 340}, {900, 240}), Tone::Gold).button;
    // The cross and Continue call the same Close, and nothing passed along tells them apart.
    onward.OnClick.Subscribe(ads, &UI::HouseAds::Close);
    ads.continueButton = onward.Object();
}

}  // namespace Brindlecove::Scenes::Loading
