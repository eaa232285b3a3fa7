/*
 * Builds widgets by adding child objects to a parent and putting engine components on them. The
 * larger ones are made of the smaller: the toned buttons start from BlankButton, and Popup
 * combines Sheet, Shade and PopupPanel. Many sizes are worked out from the Place that is passed
 * in, not from the object after layout, so such a Place must state its size. Children are added
 * from back to front, and a change of order changes what covers what.
 */
#include "scenes/kit/Kit.h"

#include "core/CanvasScalerAutoX.h"
#include "scenes/kit/ButtonSound.h"
#include "ui/common/Decorations.h"
#include "ui/common/SafeArea.h"

namespace Brindlecove::Kit {
namespace {

class PopIn : public Component {
public:
    // Runs at each showing. The tween of the last showing is killed first, since an object hidden
    // and shown again within 0.22 seconds would otherwise have two tweens setting its scale.
    void OnEnabled() override {
        growing.Kill();
        Object().SetScale(0.8f);
        growing = Tween::Scale(Object(), 1, 0.22f).With(Ease::OutBack).InRealTime();
    }

private:
    Tween growing;
};

/// Keeps an icon and its amount side by side in the middle of a tag, however long the amount gets.
class CenteredPair : public Component {
public:
    Ref<SceneObject> icon;
    Ref<Label> amount;

    void OnEnabled() override { OnLateFrame(); }
    void OnLateFrame() override {
        // Slack is the width that the text leaves free in its label, and the pair moves right by
        // half of it. In a tag 700 wide and 200 high the label starts at 224 and is 476 wide; a
        // text of 176 leaves 300, so the pair moves 150 and has 150 free on both sides. A text
        // wider than its label gives a negative slack, which counts as 0 and keeps the icon at the
        // left edge.
        const float slack = amount->Object().Size().x - amount->TextSize().x;
        icon->Parent()->SetLocalPosition({std::max(slack, 0.f) / 2, 0});
    }
};

Layout& Lined(SceneObject& parent, const Place& place, Layout::Kind kind, float spacing) {
    return parent.AddChild("Layout", place).Add<Layout>(kind, spacing);
}

Image& AddImage(SceneObject& parent, Sprite sprite, const Place& place, Image::Fit fit) {
    return parent.AddChild(std::string(sprite.Name()), place).Add<Image>(sprite, fit);
}

}  // namespace

SceneObject& Sheet(SceneObject& parent, std::string name, int order) {
    // A canvas within another fills its parent and takes no scaler, as the outer one already
    // scales what is below it.
    const bool nested = parent.GetAbove<Canvas>();
    SceneObject& sheet = parent.AddChild(std::move(name), nested ? Place::Fill() : Place{});
    sheet.Add<Canvas>(order);
    if (!nested) sheet.Add<Core::CanvasScalerAutoX>();
    return sheet;
}

SceneObject& Group(SceneObject& parent, std::string name, const Place& place) {
    return parent.AddChild(std::move(name), place);
}

SceneObject& SafeColumn(SceneObject& parent) {
    SceneObject& safe = Group(parent, "SafeArea");
    safe.Add<UI::SafeArea>();
    return Group(safe, "Column", Place::Pillar(kColumnWidth));
}

Layout& Row(SceneObject& parent, const Place& place, float spacing) {
    return Lined(parent, place, Layout::Kind::Row, spacing);
}

Layout& Column(SceneObject& parent, const Place& place, float spacing) {
    return Lined(parent, place, Layout::Kind::Column, spacing);
}

Layout& Grid(SceneObject& parent, const Place& place, int columns, float spacing) {
    Layout& grid = Lined(parent, place, Layout::Kind::Grid, spacing);
    grid.columns = columns;
    return grid;
}

ScrollParts Scroll(SceneObject& parent, std::string name, const Place& place, Layout::Kind kind, float spacing) {
    SceneObject& window = parent.AddChild(std::move(name), place);
    window.Add<Clipper>();
    ScrollView& view = window.Add<ScrollView>();
    // The content starts with no height and has its pivot at the top middle, so it grows downwards
    // as children are added.
    Layout& layout = Lined(window, Place::TopBand(0, 0).Pivot({0.5f, 1}), kind, spacing);
    layout.fitsContent = true;
    layout.padding = spacing;
    view.content = layout.Object();
    return {view, layout, layout.Object()};
}

Image& Picture(SceneObject& parent, Sprite sprite, const Place& place) {
    return AddImage(parent, sprite, place, Image::Fit::Contain);
}

Image& Plate(SceneObject& parent, Sprite sprite, const Place& place, Color color) {
    Image& plate = AddImage(parent, sprite, place, Image::Fit::Stretch);
    plate.color = color;
    return plate;
}

Image& Panel(SceneObject& parent, Sprite sprite, const Place& place) {
    Image& panel = Plate(parent, sprite, place);
    panel.blocksTouch = true;
    return panel;
}

Image& Tiles(SceneObject& parent, Sprite sprite, const Place& place) {
    return AddImage(parent, sprite, place, Image::Fit::Tile);
}

Image& Wood(SceneObject& parent, const Place& place) {
    Image& wood = Panel(parent, "ui/wood", place);
    Tiles(wood.Object(), "ui/pattern").SetAlpha(0.35f);
    return wood;
}

Image& Shade(SceneObject& parent, float alpha) {
    Image& shade = Panel(parent, "ui/white");
    shade.color = Rgb(0x170b0a, alpha);
    return shade;
}

Image& Sunburst(SceneObject& parent, const Place& place, Color color) {
    Image& rays = Plate(parent, "fx/rays", place, color);
    rays.Object().Add<UI::UIRotator>(18);
    return rays;
}

Image& Badge(SceneObject& parent, Vec2 inset) { return Picture(parent, "ui/badge", Place::TopRight(inset, {80, 80})); }

Image& Bar(SceneObject& parent, const Place& place, Color color) {
    return Plate(Plate(parent, "ui/bar-back", place).Object(), "ui/bar-fill", Place::Fill(10), color);
}

Rig& Figure(SceneObject& parent, const std::string& rig, const Place& place, float worldHeight) {
    // A point without size at the bottom middle of the place, scaled so that worldHeight units of
    // the rig fill the place's height: 660 high at 2.2 gives a scale of 300. The shadow is
    // measured in the same units and ends up 0.7 of that height wide, here 462.
    SceneObject& feet = Group(Group(parent, "Figure", place), "Feet", Place::Bottom({}, {}));
    feet.SetScale(place.size.y / worldHeight);
    Plate(feet, "fx/shadow", Place::Sized(Vec2{0.7f, 0.12f} * worldHeight));
    return AddRig(feet, rig);
}

Label& Text(SceneObject& parent, std::string text, const Place& place, float size, Vec2 align) {
    Label& label = parent.AddChild("Text", place).Add<Label>(std::move(text));
    label.style = {.size = size, .minSize = 48, .align = align};
    label.outline = Palette::kInk;
    return label;
}

Label& Ink(SceneObject& parent, std::string text, const Place& place, float size, Vec2 align) {
    Label& label = Text(parent, std::move(text), place, size, align);
    label.color = Palette::kWood;
    label.outline = {};
    return label;
}

Label& Wrapped(Label& label) {
    label.style.wrap = true;
    return label;
}

Label& Named(std::string name, Label& label) {
    label.Object().name = std::move(name);
    return label;
}

Label& Ribbon(SceneObject& parent, std::string title, const Place& place, Sprite ribbon) {
    // The measures below belong to a ribbon 280 high and scale with it: at 140 the scale is 0.5,
    // the side insets are 85 and the text size is 56. The larger inset at the bottom lifts the
    // title above the middle.
    const float scale = place.size.y / 280;
    const Place face = Place::Fill(170 * scale, 30 * scale, 170 * scale, 78 * scale);
    return Text(Plate(parent, ribbon, place).Object(), std::move(title), face, 112 * scale);
}

Label& Note(SceneObject& parent, const Place& place) {
    SceneObject& plate = Plate(parent, "ui/panel-inset", place).Object();
    return Wrapped(Ink(plate, "", Place::Fill(40, 20, 40, 20), 56));
}

PriceParts PriceTag(SceneObject& parent, Sprite icon, std::string amount, const Place& place) {
    const float height = place.size.y;
    SceneObject& tag = Group(parent, "Price", place);
    // The pair is a separate object so that CenteredPair can move icon and label together while
    // the tag stays in place. The label must stay left-aligned, because the centring counts all
    // free room as lying to its right.
    SceneObject& pair = Group(tag, "Pair");
    Image& picture = Picture(pair, icon, Place::Left({}, {height, height}));
    Label& label = Text(pair, std::move(amount), Place::Fill(height * 1.12f, 0, 0, 0), height * 0.76f, kAlignLeft);
    auto& centered = tag.Add<CenteredPair>();
    centered.icon = picture.Object();
    centered.amount = label;
    return {tag, picture, label};
}

Sprite ButtonSprite(Tone tone) {
    // Follows the order of Tone, whose value is the index: Tone::Blue is 3 and gives
    // ui/button-blue. A new tone needs its name at the same position.
    static constexpr std::array kNames{"gold", "jade", "red", "blue", "purple", "wood"};
    return fmt::format("ui/button-{}", kNames[static_cast<int>(tone)]);
}

Button& Pressable(SceneObject& parent, std::string name, const Place& place) {
    return parent.AddChild(std::move(name), place).Add<Button>();
}

ButtonParts BlankButton(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    Button& button = Pressable(parent, std::move(name), place);
    Image& face = button.Object().Add<Image>(ButtonSprite(tone));
    face.disabledSprite = "ui/button-grey";
    return {button, face, Group(button.Object(), "Content", Place::Fill(28, 14, 28, 34))};
}

TextButtonParts TextButton(SceneObject& parent, std::string name, std::string text, const Place& place, Tone tone) {
    const ButtonParts parts = BlankButton(parent, std::move(name), place, tone);
    return {parts, Text(parts.content, std::move(text), Place::Fill(), place.size.y * 0.42f)};
}

PriceButtonParts PriceButton(SceneObject& parent, std::string name, std::string caption, Sprite icon,
                             std::string amount, const Place& place, Tone tone) {
    const ButtonParts parts = BlankButton(parent, std::move(name), place, tone);
    // 48 is the 14 above and the 34 below that BlankButton keeps clear, so a button 240 high has a
    // room of 192. With a caption, the shares 0.05 + 0.44 and 0.48 + 0.03 add up to 1, and the
    // caption's band ends just where the price begins.
    const float room = place.size.y - 48;
    if (caption.empty())
        return {parts, PriceTag(parts.content, icon, std::move(amount), Place::TopBand(room * 0.12f, room * 0.76f))};
    Text(parts.content, std::move(caption), Place::TopBand(room * 0.05f, room * 0.44f), room * 0.35f);
    return {parts, PriceTag(parts.content, icon, std::move(amount), Place::BottomBand(room * 0.03f, room * 0.48f))};
}

TextButtonParts ActionButton(SceneObject& parent, std::string name, Sprite icon, std::string text, const Place& place,
                             Tone tone) {
    const ButtonParts parts = BlankButton(parent, std::move(name), place, tone);
    const float side = place.size.y * 0.58f;
    Picture(parts.content, icon, Place::Left({8, 0}, Vec2{side}));
    return {parts, Text(parts.content, std::move(text), Place::Fill(side + 16, 0, 8, 0), place.size.y * 0.38f)};
}

Button& IconButton(SceneObject& parent, std::string name, Sprite icon, const Place& place, Tone tone) {
    const ButtonParts parts = BlankButton(parent, std::move(name), place, tone);
    Picture(parts.content, icon, Place::Fill(4));
    return parts.button;
}

Toggle& Switch(SceneObject& parent, std::string name, const Place& place) {
    Toggle& toggle = parent.AddChild(std::move(name), place).Add<Toggle>();
    toggle.onLook = Picture(toggle.Object(), "ui/toggle-on").Object();
    toggle.offLook = Picture(toggle.Object(), "ui/toggle-off").Object();
    // Comes after both looks are wired, and sets the starting state without telling listeners.
    toggle.SetOnWithoutNotify(false);
    return toggle;
}

Slider& SliderBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    Slider& slider = parent.AddChild(std::move(name), place).Add<Slider>();
    slider.fillImage = Bar(slider.Object(), Place::TopBand((place.size.y - 76) / 2, 76), color);
    slider.knob = Picture(slider.Object(), "ui/knob", Place::Sized({130, 130})).Object();
    slider.SetValueWithoutNotify(0);
    return slider;
}

PopupParts Popup(SceneObject& parent, std::string name, std::string title, Vec2 size, int order) {
    SceneObject& root = Sheet(parent, std::move(name), order);
    // Inactive before the contents are added, so the PopIn on the panel first runs when the popup
    // is shown, not during the build.
    root.SetActive(false);
    SceneObject& overlay = Shade(root).Object();
    const auto [panel, label] = PopupPanel(root, std::move(title), Place::Sized(size));
    return {root, overlay, panel, label};
}

std::pair<SceneObject&, Label&> PopupPanel(SceneObject& parent, std::string title, const Place& place) {
    SceneObject& panel = Panel(parent, "ui/popup", place).Object();
    PopsIn(panel);
    // The ribbon is 380 narrower than the popup but at most 1300: a width of 1700 gives 1300, and
    // 1500 gives 1120. It rises 90 above the parchment, so 190 of its 280 lie on it.
    return {panel, Ribbon(panel, std::move(title), Place::Top({0, -90}, {std::min(place.size.x - 380, 1300.f), 280}))};
}

Button& CloseButton(SceneObject& panel, std::string name) {
    Button& close =
        IconButton(panel, std::move(name), "icon/close", Place::TopRight({-20, -40}, {180, 190}), Tone::Red);
    // Only the sound is wired here. What closes the popup is subscribed by the caller, as
    // DialogPopup does.
    return WithSound(close, AudioKey::PopUpClose);
}

void PopsIn(SceneObject& object) { object.Add<PopIn>(); }

}  // namespace Brindlecove::Kit
