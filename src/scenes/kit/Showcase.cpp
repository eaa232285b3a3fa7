/*
 * Builds larger set pieces for screens and popups: a scene with petals above a wooden floor, and
 * the tags, rows and effects that present an item's level, change and price. Showcase lays out a
 * whole sheet from back to front and returns the column for the screen's own content. The other
 * public functions add one piece to a parent and return the parts that a caller may need to wire
 * or change.
 */
#include "scenes/kit/Showcase.h"

#include "ui/common/ArrowBounce.h"

namespace Brindlecove::Kit {

namespace {

constexpr Vec2 kBackdropSize{2496, 1950};

void Petals(SceneObject& stage) {
    // The burst of 8 puts petals in the air at once, before the steady rate has built up. The box
    // is wider than one backdrop, 2600 against 2496, so petals also start beyond its edges.
    Group(stage, "Petals", Place::Center({0, 300}, {}))
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx/petal",
                                                      .looping = true,
                                                      .burst = 8,
                                                      .rate = 2.5f,
                                                      .box = {2600, 1200},
                                                      .lifetime = {4, 7},
                                                      .speed = {90, 170},
                                                      .direction = {215, 250},
                                                      .size = {40, 64},
                                                      .angle = {0, 360},
                                                      .spin = {-90, 90},
                                                      .fadeIn = 0.15f,
                                                      .fadeOut = 0.25f});
}

}  // namespace

SceneObject& Showcase(SceneObject& sheet, Sprite backdrop) {
    SceneObject& stage = Group(sheet, "Stage", Place::TopBand(0, kStageHeight));
    // A tablet is wider than the backdrop. Growing it would push the top of the scene under the counters, so each
    // side is filled with the backdrop's mirror image, which meets it without a seam.
    for (const float side : {-1.f, 0.f, 1.f}) {
        // The pivot's height counts from the bottom while kStageFloor counts from the top, hence
        // the subtraction: a floor at 0 would give 1, the top edge. The pivot's 0.5 across lets
        // the flip below mirror a side picture where it stands.
        const Place scenery =
            Place::Top({side * kBackdropSize.x, 0}, kBackdropSize).Pivot({0.5f, 1 - kStageFloor / kBackdropSize.y});
        SceneObject& picture = Panel(stage, backdrop, scenery).Object();
        if (side != 0) picture.SetScale({-1, 1});
    }
    Petals(stage);
    // The grass reaches 20 above the wood and covers the line where it meets the stage.
    Tiles(Wood(sheet, Place::Fill(0, kStageHeight, 0, 0)).Object(), "ui/grass-edge", Place::TopBand(-20, 120));
    return SafeColumn(sheet);
}

SceneObject& UpgradeArrow(SceneObject& parent) {
    SceneObject& arrow = Picture(parent, "icon/arrow-up", Place::TopRight({-22, -34}, {130, 130})).Object();
    auto& bounce = arrow.Add<UI::ArrowBounce>();
    bounce.amplitude = 12;
    bounce.speed = 5;
    return arrow;
}

UI::Flourish& Cheer(SceneObject& subject, float diameter) {
    // Has no size, so ring and stars spread from the subject's middle. The ring starts fully
    // transparent and the stars do not play when enabled, so neither shows until the flourish is
    // set off.
    SceneObject& object = Group(subject, "Flourish", Place::Sized({}));
    auto& flourish = object.Add<UI::Flourish>();
    flourish.subject = subject;
    flourish.ring = Plate(object, "fx/ring", Place::Sized(Vec2{diameter}), WithAlpha(Palette::kGold, 0));
    flourish.stars = object.Add<ParticleSystem>(ParticleSystem::Settings{.sprite = "icon/star",
                                                                         .playOnEnable = false,
                                                                         .radius = diameter / 4,
                                                                         .lifetime = {0.6f, 1},
                                                                         .speed = {diameter * 1.2f, diameter * 2.6f},
                                                                         .radial = true,
                                                                         .gravity = 1200,
                                                                         .drag = 2,
                                                                         .size = {60, 130},
                                                                         .endScale = 0.4f,
                                                                         .spin = {-300, 300}});
    return flourish;
}

std::pair<Button&, Image&> Medallion(SceneObject& parent, std::string name, Sprite icon, std::string caption,
                                     const Place& place) {
    Button& button = Pressable(parent, std::move(name), place);
    Picture(button.Object(), "ui/skill-ring");
    Image& picture = Picture(button.Object(), icon, Place::Fill(48));
    Text(button.Object(), std::move(caption), Place::BottomBand(-24, 90), 66);
    return {button, picture};
}

Label& StatPill(SceneObject& parent, Sprite icon, std::string caption, const Place& place) {
    SceneObject& pill = Plate(parent, "ui/panel-navy", place).Object();
    Picture(pill, icon, Place::Left({-30, 0}, Vec2{place.size.y * 1.05f}));
    Text(pill, std::move(caption), Place::Left({place.size.y * 0.9f, 0}, {170, 100}), 64, kAlignLeft).color =
        Palette::kGold;
    // In a pill of 480 by 130 the value's box runs from 130 + 150 = 280 to 480 - 40 = 440, which
    // leaves 160 for the number.
    return Text(pill, "", Place::Fill(place.size.y + 150, 0, 40, 0), 88, kAlignRight);
}

StatChangeParts StatChange(SceneObject& parent, const std::string& name, std::string caption, const Place& place) {
    SceneObject& row = Plate(parent, "ui/panel-inset", place).Object();
    Label& title = Ink(row, std::move(caption), Place::Left({50, 0}, {400, 120}), 80, kAlignLeft);
    // Counted from the right edge, the next value takes 30 to 400, the icon 430 to 540 and the
    // present value 570 to 950. The caption reaches 450 from the left, so the row needs a width of
    // 1400; the upgrade popups give it 1700 - 2 * 130 = 1440.
    Label& now = Text(row, "", Place::Right({570, 0}, {380, 130}), 96, kAlignRight);
    Picture(row, "icon/speed", Place::Right({430, 0}, {110, 110}));
    Label& next = Text(row, "", Place::Right({30, 0}, {370, 130}), 96, kAlignLeft);
    next.color = Rgb(0x8ff06a);
    return {title, Named(name + "Now", now), Named(name + "Next", next)};
}

UI::CostView& Cost(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& pill = Plate(parent, "ui/panel-navy", place).Object();
    auto& cost = pill.Add<UI::CostView>();
    // At 160 high the icon is 137.6 wide and ends at 151.6, and the amount's box starts at 157.6.
    // The view keeps the image, so the gems are only the picture it starts with.
    const float side = place.size.y * 0.86f;
    cost.icon = Picture(pill, "currency/gems", Place::Left({14, 0}, Vec2{side}));
    cost.costText = Named(std::move(name), Text(pill, "", Place::Fill(side + 20, 0, 22, 0), 76));
    return cost;
}

}  // namespace Brindlecove::Kit
