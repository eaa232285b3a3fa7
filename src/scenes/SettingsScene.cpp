/*
 * Builds the settings popup with two pages: the preferences and account lines, and the choice
 * between the local and the cloud save. One `Settings` component owns the references to both and
 * receives their events, while each side of the choice has a `ConflictPanel` of its own.
 * References are stored as soon as an object exists, because later steps read them back: the pages
 * need `settings.popup`, and the sides need `settings.conflictPanel`. The component sits on the
 * popup's parent, so it stays active while the popup is hidden.
 */
#include "scenes/Scenes.h"
#include "scenes/kit/Kit.h"
#include "ui/settings/ConflictPanel.h"
#include "ui/settings/Settings.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using UI::ConflictPanel;
using UI::Settings;

/// A line of the settings page. Its control goes on the right.
SceneObject& Line(SceneObject& list, Sprite icon, std::string caption) {
    // The page has a band of 1370 for its lines: five of 250 with four gaps of 30 fill it exactly.
    // A sixth needs a taller page.
    SceneObject& line = Plate(list, "ui/panel-inset", Place::Sized({1500, 250})).Object();
    Picture(line, icon, Place::Left({40, 0}, {160, 160}));
    Ink(line, std::move(caption), Place::Left({230, 0}, {480, 120}), 80, kAlignLeft);
    return line;
}

// The caption is also part of the control's name, as in "Settings.Music", so rewording it renames
// the slider too.
Slider& VolumeLine(SceneObject& list, const std::string& caption, Sprite icon) {
    return SliderBar(Line(list, icon, caption), "Settings." + caption, Place::Right({100, 0}, {780, 180}));
}

void Preferences(Settings& settings, SceneObject& list) {
    settings.spriteOn = "ui/button-gold";
    settings.spriteOff = "ui/button-grey";
    settings.volumeMusicSlider = VolumeLine(list, "Music", "icon/music");
    settings.volumeMusicSlider->OnValueChanged.Subscribe(settings, &Settings::MusicSliderChanged);
    // The knob's image is kept next to the slider because the on and off sprites set above are
    // images for `settings` to use. The slider has to be assigned first, since it is read back
    // here.
    settings.handleMusic = settings.volumeMusicSlider->knob->Get<Image>();
    settings.volumeSoundSlider = VolumeLine(list, "Sound", "icon/sound");
    settings.volumeSoundSlider->OnValueChanged.Subscribe(settings, &Settings::SoundSliderChanged);
    settings.handleSound = settings.volumeSoundSlider->knob->Get<Image>();

    settings.vibrationToggle =
        Switch(Line(list, "icon/vibration", "Vibration"), "Settings.Vibration", Place::Right({50, 0}, {320, 170}));
    settings.vibrationToggle->OnValueChanged.Subscribe(settings, &Settings::ToggleVibration);
}

void Account(Settings& settings, SceneObject& list) {
    const TextButtonParts sync = TextButton(Line(list, "icon/cloud", "Cloud save"), "Settings.Sync", "",
                                            Place::Right({40, 0}, {540, 190}), Tone::Red);
    sync.button.OnClick.Subscribe(settings, &Settings::ShowConflictPanel);
    settings.syncButton = sync.button;
    settings.syncLabel = sync.label;

    // No caption, because the id is written in the caption's place at 230. It ends at 930, just
    // where the "Copied!" text begins: 1500 - 250 - 320.
    SceneObject& line = Line(list, "icon/device", "");
    settings.uid = Ink(line, "", Place::Left({230, 0}, {700, 120}), 80, kAlignLeft);
    IconButton(line, "Settings.Copy", "icon/copy", Place::Right({40, 0}, {190, 190}), Tone::Blue)
        .OnClick.Subscribe(settings, &Settings::CopyToClipboard);
    settings.copiedText = Text(line, "Copied!", Place::Right({250, -20}, {320, 100}), 72);
    // Hidden until a copy has something to confirm.
    settings.copiedText->Object().SetActive(false);
}

void SettingsPage(Settings& settings) {
    SceneObject& page = PopupPanel(*settings.popup, "Settings", Place::Sized({1760, 1900})).first;
    settings.settingsPanel = page;
    CloseButton(page, "Settings.Close").OnClick.Subscribe(settings, &Settings::CloseSettings);

    SceneObject& list = Column(page, Place::TopBand(240, 1370), 30).Object();
    Preferences(settings, list);
    Account(settings, list);
    settings.version = Ink(page, "", Place::Bottom({0, 130}, {900, 100}), 64);
}

// No component is added to an item, so the names "Icon" and "Level" are the handles by which its
// parts can be found later. Renaming them needs a matching change wherever items are filled.
void ConflictItem(SceneObject& item) {
    item.SetPlace(Place::Sized({270, 300}));
    item.Add<Image>("ui/frame-2");
    Picture(item, "icon/star", Place::Top({0, 24}, {200, 200})).Object().name = "Icon";
    Named("Level", Text(item, "", Place::BottomBand(18, 84, 20), 66));
}

/// Coins get the widest pill: where two sides round to the same, they are shown to the last coin.
Label& Balance(SceneObject& row, std::string name, Sprite icon, float width = 330) {
    // With the default width, three pills and the one of 460 take 460 + 3 * 330 + 3 * 24 = 1522 of
    // the card's 1600 units. Four of 460 would need 1912 and would not fit.
    SceneObject& pill = Plate(row, "ui/pill", Place::Sized({width, 140})).Object();
    pill.name = std::move(name);
    return PriceTag(pill, icon, "0", Place::Sized({width - 50, 110})).amount;
}

// `screen` is the prefix that keeps the names of the two sides apart, as in "Local.Buddies" and
// "Cloud.Buddies".
void LevelLists(ConflictPanel& side, const std::string& screen) {
    SceneObject& card = side.Object();
    side.tabActive = ButtonSprite(Tone::Red);
    side.tabInactive = ButtonSprite(Tone::Wood);
    for (const int tab : {ConflictPanel::kEquipmentTab, ConflictPanel::kBuddyTab}) {
        const std::string caption = tab == ConflictPanel::kBuddyTab ? "Buddies" : "Equipment";
        const Place place = Place::Top({tab == ConflictPanel::kBuddyTab ? 300 : -300, 400}, {570, 170});
        const TextButtonParts parts =
            TextButton(card, fmt::format("{}.{}", screen, caption), caption, place, Tone::Wood);
        // `tab` is captured by value because the loop variable ends with each pass. `side` is a
        // reference to the component on the card, so capturing it stays valid after this function
        // returns.
        parts.button.OnClick.Subscribe(side, [&side, tab] { side.SetTabIndex(tab); });
        side.details.emplace_back(parts.button.Object());
        // The tab constants double as indices, so the face and the badge of a tab are found under
        // the same number that `SetTabIndex` receives.
        side.tabButtons[tab] = parts.face;
        side.notices[tab] = Badge(parts.button.Object());
    }

    // Four items of 270 with three gaps of 30 are exactly 1170 wide, so from the fifth on the list
    // runs out of the window and is clipped.
    SceneObject& window = Group(card, screen + ".List", Place::Top({0, 600}, {1170, 320}));
    side.details.emplace_back(window);
    window.Add<Clipper>();
    side.scroll = window.Add<UI::SideScroll>();
    side.itemTemplate = {"Item", ConflictItem};
    // The loop goes over the addresses of the two references so that each row is stored in its own
    // one. Both rows start at the window's left edge, and with the pivot there they grow to the
    // right from no width as items are added.
    for (Ref<SceneObject>* list : {&side.rootItemEquipment, &side.rootItemBuddies}) {
        Layout& row = Row(window, Place::Left({}, {0, 300}).Pivot({0, 0.5f}), 30);
        row.fitsContent = true;
        *list = row.Object();
    }

    Button& back = IconButton(card, screen + ".Prev", "icon/arrow-left", Place::TopLeft({30, 670}, {160, 180}));
    Button& next = IconButton(card, screen + ".Next", "icon/arrow-right", Place::TopRight({30, 670}, {160, 180}));
    // `false` goes with the left arrow and `true` with the right one.
    back.OnClick.Subscribe(side, [&side] { side.PressScroll(false); });
    next.OnClick.Subscribe(side, [&side] { side.PressScroll(true); });
    side.btnPrev = back.Object();
    side.btnNext = next.Object();
}

ConflictPanel& Side(Settings& settings, bool local) {
    const std::string screen = local ? "Local" : "Cloud";
    // The local card spans 440 to 1660 and the cloud's 1700 to 2920, which leaves 140 of the
    // page's 3060 units below them. `settings.conflictPanel` must be set by now.
    SceneObject& card =
        Plate(*settings.conflictPanel, "ui/panel-inset", Place::Top({0, local ? 440 : 1700}, {1600, 1220})).Object();
    auto& side = card.Add<ConflictPanel>();
    PriceTag(card, local ? "icon/device" : "icon/cloud", local ? "On this device" : "In the cloud",
             Place::TopLeft({60, 44}, {860, 130}));
    // Two lines, for a run that is told apart from the other side's by its buddies.
    side.stage = Named(screen + ".Stage", Wrapped(Text(card, "", Place::TopRight({60, 30}, {600, 170}), 84)));
    // `details` collects the stage, the balances, the tabs and the list window, so that they can
    // be handled as one. The note, the arrows and the keep button are held in fields of their own
    // instead.
    side.details.emplace_back(side.stage->Object());

    SceneObject& balances = Row(card, Place::TopBand(220, 140), 24).Object();
    side.details.emplace_back(balances);
    side.coins = Balance(balances, screen + ".Coins", "currency/coins", 460);
    side.gems = Balance(balances, screen + ".Gems", "currency/gems");
    side.keys = Balance(balances, screen + ".Keys", "currency/boss-key");
    side.adTokens = Balance(balances, screen + ".Tokens", "currency/ads-token");
    LevelLists(side, screen);

    Label& note =
        Wrapped(Ink(card, "The copy in the cloud is damaged and cannot be read. Keep this device's to mend it.",
                    Place::Top({0, 260}, {1400, 560}), 72));
    // The note spans 260 to 820 and so lies across the balances, the tabs and most of the list. It
    // starts hidden, as the two cannot be read together.
    side.unreadableNote = note.Object();
    side.unreadableNote->SetActive(false);

    Button& keep = TextButton(card, "Conflict." + screen, "Keep this one", Place::Bottom({0, 50}, {860, 210}),
                              local ? Tone::Jade : Tone::Blue)
                       .button;
    // `local` is copied into the handler, so the upper button passes `true` and the lower one
    // `false`.
    keep.OnClick.Subscribe(settings, [&settings, local] { settings.PickSaveData(local); });
    side.keep = keep;
    return side;
}

void ConflictPage(Settings& settings) {
    SceneObject& page = PopupPanel(*settings.popup, "Two journeys", Place::Sized({1840, 3060})).first;
    settings.conflictPanel = page;
    CloseButton(page, "Conflict.Close").OnClick.Subscribe(settings, &Settings::HideConflictPanel);
    Wrapped(Ink(page, "Your progress here differs from the cloud's. The one that you keep replaces the other.",
                Place::TopBand(210, 200, 160), 64));
    settings.panelLocal = Side(settings, true);
    settings.panelCloud = Side(settings, false);
}

}  // namespace

void BuildSettings(SceneObject& root) {
    auto& settings = root.AddChild("Settings").Add<Settings>();
    // The sheet is switched off before its pages are built, so the popup starts closed.
    settings.popup = Sheet(settings.Object(), "Popup", kSettings);
    settings.popup->SetActive(false);
    Shade(*settings.popup);
    SettingsPage(settings);
    ConflictPage(settings);
}

}  // namespace Brindlecove::Scenes
