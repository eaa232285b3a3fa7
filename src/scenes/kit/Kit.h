#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Widgets.h"
#include "ui/common/Palette.h"

/// The widgets that every screen is made of. Each function adds one to a parent, at a Place in canvas units, and
/// answers the parts that a component may want to be wired to. Controls take a name of the form `Screen.Control`.
namespace Brindlecove::Kit {

/// Which canvas lies over which.
enum Order {
    kBattle = 10,
    kLobbyScreen = 20,
    kHeader = 30,
    kFooter = 40,
    kPopup = 50,
    kMap = 60,
    kReward = 70,
    kFlyingCurrency = 75,
    kTutorial = 80,
    kSettings = 90,
    kLoading = 100,
    kAd = 110,
    kUpdate = 120,
};

/// A canvas is at least 1920 by 4080, and up to 3070 wide on a tablet. Content keeps to a column of this width, and
/// backgrounds fill the rest.
inline constexpr float kColumnWidth = 1920;
/// What the currency counters and the tab bar cover of a lobby screen.
inline constexpr float kHeaderHeight = 280, kFooterHeight = 310;

// Frames

/// A full-screen canvas. Inside another canvas, it lifts its content to that order.
SceneObject& Sheet(SceneObject& parent, std::string name, int order);
SceneObject& Group(SceneObject& parent, std::string name, const Place& place = Place::Fill());
/// The content column, inside the safe area.
SceneObject& SafeColumn(SceneObject& parent);

Layout& Row(SceneObject& parent, const Place& place, float spacing);
Layout& Column(SceneObject& parent, const Place& place, float spacing);
Layout& Grid(SceneObject& parent, const Place& place, int columns, float spacing);

struct ScrollParts {
    ScrollView& view;
    /// On the content, which grows with its children.
    Layout& layout;
    SceneObject& content;
};
ScrollParts Scroll(SceneObject& parent, std::string name, const Place& place, Layout::Kind kind, float spacing);

// Pictures

/// An icon or an illustration, in its own proportions.
Image& Picture(SceneObject& parent, Sprite sprite, const Place& place = Place::Fill());
/// A nine-slice or a gradient, stretched.
Image& Plate(SceneObject& parent, Sprite sprite, const Place& place = Place::Fill(), Color color = kWhite);
/// A plate that keeps touches from what is behind it.
Image& Panel(SceneObject& parent, Sprite sprite, const Place& place = Place::Fill());
Image& Tiles(SceneObject& parent, Sprite sprite, const Place& place = Place::Fill());
/// The patterned wood that lobby screens stand on. It blocks touches.
Image& Wood(SceneObject& parent, const Place& place = Place::Fill());
/// Dims and blocks all that is behind it.
Image& Shade(SceneObject& parent, float alpha = 0.75f);
/// Slowly turning rays, for behind a prize.
Image& Sunburst(SceneObject& parent, const Place& place, Color color = Palette::kGold);
/// The red notice dot, on its parent's top right corner.
Image& Badge(SceneObject& parent, Vec2 inset = {-10, -10});
/// Answers the coloured part, whose `fill` shows the value. Its parent is the whole bar.
Image& Bar(SceneObject& parent, const Place& place, Color color);
/// An animated figure that stands on the bottom of its place, and is about as tall as that.
Rig& Figure(SceneObject& parent, const std::string& rig, const Place& place, float worldHeight = 2.2f);

// Text

inline constexpr Vec2 kAlignLeft{0, 0.5f}, kAlignCenter{0.5f, 0.5f}, kAlignRight{1, 0.5f}, kAlignTopLeft{0, 1};

/// One line, white with an ink outline.
Label& Text(SceneObject& parent, std::string text, const Place& place, float size, Vec2 align = kAlignCenter);
/// One line, for parchment.
Label& Ink(SceneObject& parent, std::string text, const Place& place, float size, Vec2 align = kAlignCenter);
/// Makes either kind run over several lines.
Label& Wrapped(Label& label);
/// Gives a label the name by which it is looked up.
Label& Named(std::string name, Label& label);
/// A title on a ribbon, best 280 high. Answers the title; its parent is the ribbon.
Label& Ribbon(SceneObject& parent, std::string title, const Place& place, Sprite ribbon = "ui/ribbon");
/// Several lines of ink on an inset plate, such as a hint, empty until they are set. Answers them.
Label& Note(SceneObject& parent, const Place& place);

struct PriceParts {
    SceneObject& object;
    Image& icon;
    Label& amount;
};
/// An icon with an amount beside it, the pair centred.
PriceParts PriceTag(SceneObject& parent, Sprite icon, std::string amount, const Place& place);

// Controls

/// Gold is for the one main action of a screen.
enum class Tone { Gold, Jade, Red, Blue, Purple, Wood };
Sprite ButtonSprite(Tone tone);

/// A button with no look of its own: put pictures and text on its object.
Button& Pressable(SceneObject& parent, std::string name, const Place& place);

struct ButtonParts {
    Button& button;
    Image& face;
    /// The part of the face above the lip, where text and icons go.
    SceneObject& content;
};
ButtonParts BlankButton(SceneObject& parent, std::string name, const Place& place, Tone tone);

struct TextButtonParts : ButtonParts {
    Label& label;
};
TextButtonParts TextButton(SceneObject& parent, std::string name, std::string text, const Place& place, Tone tone);

struct PriceButtonParts : ButtonParts {
    PriceParts price;
};
/// With a caption, that stands over the price, and the button should be 240 high or more.
PriceButtonParts PriceButton(SceneObject& parent, std::string name, std::string caption, Sprite icon,
                             std::string amount, const Place& place, Tone tone);

/// A button with an icon before its caption.
TextButtonParts ActionButton(SceneObject& parent, std::string name, Sprite icon, std::string text, const Place& place,
                             Tone tone);
Button& IconButton(SceneObject& parent, std::string name, Sprite icon, const Place& place, Tone tone = Tone::Wood);
Toggle& Switch(SceneObject& parent, std::string name, const Place& place);
Slider& SliderBar(SceneObject& parent, std::string name, const Place& place, Color color = Palette::kJade);

// Popups

struct PopupParts {
    /// Holds the shade and the panel, over the lobby's footer. It starts inactive.
    SceneObject& root;
    SceneObject& overlay;
    /// Pops in whenever it is shown. Keep content 100 from its sides and bottom, and 220 from its top.
    SceneObject& panel;
    Label& title;
};
PopupParts Popup(SceneObject& parent, std::string name, std::string title, Vec2 size, int order = kPopup);
/// The parchment of a popup with the ribbon across its top. Answers the parchment and the title.
std::pair<SceneObject&, Label&> PopupPanel(SceneObject& parent, std::string title, const Place& place);
/// The red cross on a popup's corner. Its name ends in ".Close".
Button& CloseButton(SceneObject& panel, std::string name);
/// Makes an object grow into view, with a little overshoot, whenever it is shown.
void PopsIn(SceneObject& object);

}  // namespace Brindlecove::Kit
