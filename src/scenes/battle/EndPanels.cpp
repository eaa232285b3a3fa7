/*
 * Builds the full-screen sheets that end a run: victory, defeat, and the curtain drawn while the
 * field is made ready. Each starts inactive and fully transparent, and its FadeGroup is left in
 * the UIManager, which also receives the button presses and holds the labels for the amounts. The
 * backdrops lie directly on the sheet, while the result itself stands on a stage that pops in, so
 * the background does not move with it.
 */
#include "scenes/battle/BattleInterface.h"
#include "scenes/kit/Sparkle.h"
#include "ui/common/Decorations.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Gameplay::UIManager;

/// Over the map, and under the rewards that wait behind it.
constexpr int kCurtainOrder = kMap + 5;

// Showing such a sheet takes two steps, activating it and raising its alpha. Either one alone
// leaves nothing to see.
FadeGroup& HiddenSheet(SceneObject& root, std::string name, int order) {
    SceneObject& sheet = Sheet(root, std::move(name), order);
    sheet.SetActive(false);
    auto& group = sheet.Add<FadeGroup>();
    group.alpha = 0;
    return group;
}

/// The middle of the screen, where the result is told.
SceneObject& ResultStage(FadeGroup& panel) {
    SceneObject& stage = Group(panel.Object(), "Result", Place::Sized({1700, 3000}));
    PopsIn(stage);
    return stage;
}

// Coin icons made here also go into modeCoinImages, so an amount added through this helper needs
// no further wiring for its icon.
Label& CoinAmount(SceneObject& parent, UIManager& ui, std::string name, const Place& place) {
    const PriceParts tag = PriceTag(parent, "currency/coins", "0", place);
    ui.modeCoinImages.emplace_back(tag.icon);
    return Named(std::move(name), tag.amount);
}

/// A captioned amount of coins, set into the parchment.
Label& Tally(SceneObject& board, UIManager& ui, std::string name, std::string caption, const Place& place) {
    // The measures suit an inset 290 high: the caption ends 114 from the top and the amount starts
    // at 126.
    SceneObject& inset = Plate(board, "ui/panel-inset", place).Object();
    Ink(inset, std::move(caption), Place::TopBand(24, 90, 20), 68);
    return CoinAmount(inset, ui, std::move(name), Place::BottomBand(34, 130, 24));
}

/// A framed picture of the foes in their lair, on either side of the fallen king's crown and rod.
void Gloating(SceneObject& parent, const Place& place) {
    // The margin of 36 leaves the wood visible as a frame. The clipper is needed because the
    // backdrop covers the lair at its own proportions and may overflow it.
    SceneObject& lair = Group(Plate(parent, "ui/panel-wood", place).Object(), "Lair", Place::Fill(36));
    lair.Add<Clipper>();
    Plate(lair, "backdrop/guardian").fit = Image::Fit::Cover;
    Plate(lair, "fx/shadow", Place::Bottom({0, 190}, {520, 110}));
    Picture(lair, "monkey/rod-0", Place::Bottom({70, 230}, {200, 660})).Object().SetAngle(-14);
    Picture(lair, "monkey/crown-0", Place::Bottom({-50, 190}, {380, 340})).Object().SetAngle(8);
    Figure(lair, "ghoul", Place::Bottom({450, 220}, {500, 540}));
    // A negative width scale mirrors the imp, so the two foes are turned opposite ways.
    Figure(lair, "imp", Place::Bottom({-470, 220}, {500, 540})).Object().SetScale({-1, 1});
}

}  // namespace

void WinPanel(SceneObject& root, UIManager& ui) {
    FadeGroup& panel = *(ui.winStagePanel = HiddenSheet(root, "Win", kPopup));
    Shade(panel.Object(), 0.86f);
    Confetti(panel.Object());
    SceneObject& stage = ResultStage(panel);
    Sunburst(stage, Place::Top({0, -60}, {1900, 1900}));
    Ribbon(stage, "Victory!", Place::Top({0, 40}, {1640, 380}), "ui/ribbon-gold");
    // The pedestal comes before the figure, so the king is drawn over it. His feet end at 600 +
    // 730 = 1330, which is 100 below the pedestal's top.
    Picture(stage, "ui/pedestal", Place::Top({0, 1230}, {900, 300}));
    Figure(stage, "monkey", Place::Top({0, 600}, {700, 730}));
    for (const float side : {-1.f, 1.f}) {
        SceneObject& star = Picture(stage, "icon/star", Place::Top({side * 590, 720}, {260, 260})).Object();
        // The left star is turned by 16 and the right one by -16, so that they mirror each other.
        star.SetAngle(side * -16);
        star.Add<UI::UIBob>().delayRange = {0.4f, 1.2f};
    }

    SceneObject& board = Panel(stage, "ui/popup", Place::Top({0, 1580}, {1700, 880})).Object();
    // The two tallies leave 1700 - 2 * (130 + 620) = 200 between them for the arrow, which is 120
    // wide. Its middle lies at 295 from the top, level with theirs.
    ui.coinBeforePouchText = Tally(board, ui, "Win.Gathered", "Your coins", Place::TopLeft({130, 150}, {620, 290}));
    Picture(board, "icon/arrow-right", Place::Top({0, 235}, {120, 120}));
    ui.coinPochText = Tally(board, ui, "Win.Pouch", "In your pouch", Place::TopRight({130, 150}, {620, 290}));
    Picture(board, "icon/pouch", Place::BottomLeft({170, 140}, {250, 250}));
    // The note is filled in later and wraps. It starts at 1700 - 150 - 1090 = 460, 40 to the right
    // of the pouch.
    ui.winNoteText =
        Named("Win.Note", Wrapped(Ink(board, "", Place::BottomRight({150, 130}, {1090, 270}), 64, kAlignLeft)));

    TextButton(stage, "Win.Claim", "Claim", Place::Top({0, 2560}, {1000, 290}), Tone::Gold)
        .button.OnClick.Subscribe(ui, &UIManager::ClaimWinStageReward);
}

void LossPanel(SceneObject& root, UIManager& ui) {
    FadeGroup& panel = *(ui.gameOverPanel = HiddenSheet(root, "Loss", kPopup));
    Shade(panel.Object(), 0.86f);
    Shower(panel.Object(), "fx/petal", Rgb(0xb9a3dd), Rgb(0x7d6aa8), 9);
    SceneObject& stage = ResultStage(panel);
    // The picture comes first, since both the ribbon and the board are drawn over its edges: it
    // ends at 1460, and the board starts at 1380.
    Gloating(stage, Place::Top({0, 130}, {1600, 1330}));
    Ribbon(stage, "Defeated", Place::Top({0, -70}, {1560, 350}), "ui/ribbon-purple");

    SceneObject& board = Panel(stage, "ui/popup", Place::Top({0, 1380}, {1700, 820})).Object();
    ui.coinRewardText = Tally(board, ui, "Lose.Coins", "Coins gathered", Place::Top({0, 140}, {1000, 290}));
    Wrapped(Ink(board, "Your buddies keep their levels. Spend the coins, and come back stronger!",
                Place::BottomBand(130, 220, 190), 64));

    TextButton(stage, "Lose.Retry", "Retry", Place::TopLeft({20, 2290}, {800, 280}), Tone::Gold)
        .button.OnClick.Subscribe(ui, &UIManager::RetryGame);
    // A blank button is used because an icon has to stand beside the text. The icon ends at 200
    // and the text starts at 210.
    const ButtonParts twice = BlankButton(stage, "Lose.Double", Place::TopRight({20, 2290}, {800, 280}), Tone::Blue);
    Picture(twice.content, "icon/ad", Place::Left({30, 0}, {170, 170}));
    Text(twice.content, "Coins x2", Place::Fill(210, 0, 20, 0), 104);
    twice.button.OnClick.Subscribe(ui, &UIManager::TwiceCoin);
    TextButton(stage, "Lose.Exit", "Leave the coins", Place::Top({0, 2660}, {700, 170}), Tone::Wood)
        .button.OnClick.Subscribe(ui, &UIManager::ExitGameplay);
}

void Curtain(SceneObject& root, UIManager& ui) {
    // Unlike the other sheets this one has no button, so it goes away only when code fades or
    // hides it through transitionPanel. Opaque wood takes the place of a shade, as the field must
    // not show through.
    ui.transitionPanel = HiddenSheet(root, "Curtain", kCurtainOrder);
    SceneObject& wood = Wood(ui.transitionPanel->Object()).Object();
    Sunburst(wood, Place::Sized({1500, 1500}), Rgb(0xffc83d, 0.3f));
    // The king's feet are at 55 - 365 = -310 and the pedestal's top is at -356 + 150 = -206, so he
    // stands 104 deep on it.
    Picture(wood, "ui/pedestal", Place::Center({0, -356}, {900, 300}));
    Figure(wood, "monkey", Place::Center({0, 55}, {700, 730}));
    Ribbon(wood, "Back to camp...", Place::Center({0, -720}, {1400, 280}));
}

}  // namespace Brindlecove::Scenes
