/*
 * Builds the buddies' screen as two modes in one column: one shows a buddy with its stats and
 * upgrades, the other changes the battle deck. BuddyDisplayManager serves the first and
 * DeckSystemManager the second; both sit on the sheet and are created before the modes, because
 * the modes store parts in them and bind buttons to them. Both modes lay out their roster through
 * RosterCard, with a different view on the cards. The deck mode ends up hidden, so the screen
 * starts with the details.
 */
#include "data/Config.h"
#include "scenes/Scenes.h"
#include "scenes/buddies/BuddyPopups.h"
#include "scenes/kit/DialogPopup.h"
#include "scenes/kit/LobbyScreen.h"
#include "scenes/kit/Showcase.h"
#include "ui/buddy/BuddyDisplayManager.h"
#include "ui/buddy/Roster.h"
#include "ui/buddy/ShakeUI.h"

namespace Brindlecove::Scenes {

namespace {

using namespace Kit;
using UI::BuddyDisplayManager;
using UI::DeckSystemManager;

// Both modes share these, so the toolbar and the roster keep their places on switching. The roster
// starts at 140 + 220 + 40 = 400 below kStageHeight.
constexpr float kToolbarTop = kStageHeight + 140, kToolbarHeight = 220;

SceneObject& RosterGrid(SceneObject& mode) {
    const Place place = Place::Fill(40, kToolbarTop + kToolbarHeight + 40, 40, kFooterHeight + 90);
    return Grid(Plate(mode, "ui/panel-dark", place).Object(), Place::Fill(), 4, 34).Object();
}

// Both rosters use this, so Card must have the fields set here. The unlocked and the locked look
// are both built, one over the other, and choosing between them is left to the view.
template <class Card>
Card& RosterCard(SceneObject& grid, const std::string& screen, BuddyId buddy) {
    // By role, to match its icon.
    static constexpr std::array kFaces{"ui/card-2", "ui/card-1", "ui/card-3", "ui/card-4"};
    SceneObject& object = Pressable(grid, screen + "." + EnumName(buddy), Place::Sized({416, 610})).Object();
    Card& card = object.Add<Card>();
    card.buddy = buddy;
    const Place foot = Place::BottomBand(44, 116, 50);

    // The role's index picks the face: 0 gives ui/card-2 and 1 gives ui/card-1. There are four
    // faces, so the index must stay below 4.
    card.unlockedLook = Plate(object, kFaces[EnumIndex(UI::CharacterOf(buddy).buddyRole)]).Object();
    Text(*card.unlockedLook, EnumName(buddy), Place::TopBand(350, 96, 30), 72);
    card.levelText = Text(Plate(*card.unlockedLook, "ui/panel-navy", foot).Object(), "", Place::Fill(16, 0, 16, 0), 68);
    Picture(*card.unlockedLook, UI::RoleIconOf(buddy), Place::TopLeft({-10, -10}, {120, 120}));

    card.lockedLook = Plate(object, "ui/card-0", Place::Fill(), Rgb(0xb8aab0)).Object();
    Text(*card.lockedLook, "?", Place::BottomBand(50, 200), 160);
    Picture(*card.lockedLook, "icon/lock", Place::TopLeft({-10, -10}, {120, 120}));

    // A child of the card and not of either look, so it stays when one of them is hidden.
    card.buddyIcon = Picture(object, {}, Place::Top({0, 60}, {300, 300}));
    return card;
}

void Spotlight(SceneObject& mode, UI::BuddySummary& summary) {
    // The pedestal's top is at kStageFloor - 120, and the figure's box ends at -760 + 740 = -20
    // from the same floor, so the two overlap by 100.
    Picture(mode, "ui/pedestal", Place::Top({0, kStageFloor - 120}, {800, 290}));
    summary.figure = Buddies::BuddySpot(mode, Place::Top({0, kStageFloor - 760}, {700, 740}));
    summary.nameText = Named("Buddy.Name", Ribbon(mode, "", Place::Top({0, 300}, {1000, 250})));
    // A price tag without a price: its icon and amount serve as the role's icon and text.
    const PriceParts role = PriceTag(mode, {}, "", Place::Top({0, 530}, {700, 100}));
    summary.roleIcon = role.icon;
    summary.roleText = role.amount;

    summary.atkText = Named("Buddy.Attack", StatPill(mode, "icon/attack", "ATK", Place::Top({-580, 1690}, {620, 160})));
    summary.hpText = Named("Buddy.Health", StatPill(mode, "icon/health", "HP", Place::Top({600, 1690}, {620, 160})));
    SceneObject& plaque = Plate(mode, "ui/panel-wood", Place::Top({0, 1680}, {420, 180})).Object();
    summary.levelText = Named("Buddy.Level", Text(plaque, "", Place::Fill(30, 0, 30, 8), 96));
}

void PackButton(SceneObject& mode, UI::BuddyPackPopup& packs) {
    const auto [button, icon] =
        Medallion(mode, "Buddy.Packs", "icon/gift", "Packs", Place::TopRight({50, 340}, {300, 300}));
    icon.Object().Add<UI::ShakeUI>();
    Chimes(button).OnClick.Subscribe(packs, &UI::BuddyPackPopup::ShowBuddyPack);
}

void DetailMode(SceneObject& mode, BuddyDisplayManager& screen, DeckSystemManager& editor) {
    Spotlight(mode, screen.summary);
    SceneObject& row = Row(mode, Place::TopBand(kToolbarTop, kToolbarHeight), 40).Object();
    const Place place = Place::Sized({760, kToolbarHeight});
    ActionButton(row, "Buddy.Deck", "icon/swap", "Edit Deck", place, Tone::Blue)
        .button.OnClick.Subscribe(editor, &DeckSystemManager::EnterDeckMode);
    Chimes(ActionButton(row, "Buddy.Upgrade", "icon/arrow-up", "Upgrade", place, Tone::Gold).button)
        .OnClick.Subscribe(screen, &BuddyDisplayManager::ShowBuddyAbilitiesPopUp);

    SceneObject& grid = RosterGrid(mode);
    for (int i = 0; i < kBuddyCount; ++i) {
        auto& card = RosterCard<UI::BuddyCardView>(grid, "Buddy", BuddyId{i});
        // The negative margin lets the glow reach 32 past each edge. It is added last and would
        // cover the card, so it then moves to the first place among the children, behind the rest.
        card.glowObject = Plate(card.Object(), "ui/highlight", Place::Fill(-32)).Object();
        card.glowObject->SetSiblingIndex(0);
        card.SetSelected(false);
        card.upArrow = UpgradeArrow(card.Object());
        card.buddyDisplayManager = screen;
        card.Object().Get<Button>()->OnClick.Subscribe(card, &UI::BuddyCardView::OnSelect);
        // Cards are added in the order of their ids, from 0, so a buddy's id is also its index
        // here.
        screen.buddyCards.emplace_back(card);
    }
}

UI::DeckSlotView& DeckSlot(SceneObject& row, int index) {
    SceneObject& object = Pressable(row, fmt::format("Deck.Slot{}", index), Place::Sized({450, 860})).Object();
    auto& slot = object.Add<UI::DeckSlotView>();
    Picture(object, "ui/pedestal", Place::Bottom({0, 140}, {440, 160}));
    slot.glowPlatform = Plate(object, "fx/level-up", Place::Bottom({0, 190}, {440, 900})).Object();
    // The ink disc is 230 across and the jade one, inset by 12, is 206, which leaves a rim; the
    // plus is 230 - 96 = 134. No click is bound to these: the button of the whole slot hears the
    // press.
    slot.plusButton = Plate(object, "ui/circle", Place::Bottom({0, 330}, {230, 230}), Palette::kInk).Object();
    Plate(*slot.plusButton, "ui/circle", Place::Fill(12), Palette::kJade);
    Picture(*slot.plusButton, "icon/plus", Place::Fill(48));
    slot.figure = Buddies::BuddySpot(object, Place::Bottom({0, 245}, {440, 470}));
    slot.flourish = Cheer(slot.figure->Object(), 560);

    slot.filledLook = Plate(object, "ui/panel-navy", Place::BottomBand(0, 124, 12)).Object();
    slot.roleIcon = Picture(*slot.filledLook, {}, Place::Left({14, 0}, {96, 96}));
    slot.nameText = Text(*slot.filledLook, "", Place::Fill(116, 0, 20, 0), 68);
    return slot;
}

void DeckMode(SceneObject& mode, DeckSystemManager& editor) {
    Ribbon(mode, "Battle Deck", Place::Top({0, 300}, {1200, 260}), "ui/ribbon-jade");
    SceneObject& row = Row(mode, Place::TopBand(kStageFloor - 615, 860), 14).Object();
    // There are as many slots as the first default entry's deck has places, so defaultBuddies must
    // not be empty.
    for (int i = 0; i < std::ssize(Data::Config::Get().defaultBuddies.front().DefaultDeck); ++i) {
        editor.slotViews.emplace_back(DeckSlot(row, i));
        // The index is captured by value because the loop variable is gone when the click comes;
        // the editor is captured by reference and has to outlive the button.
        editor.slotViews.back()->Object().Get<Button>()->OnClick.Subscribe(editor,
                                                                           [&editor, i] { editor.OnSlotClicked(i); });
    }

    SceneObject& toolbar = Row(mode, Place::TopBand(kToolbarTop, kToolbarHeight), 40).Object();
    editor.pickSlotHint =
        Text(toolbar, "Tap a pedestal to change who stands on it", Place::Sized({1760, 130}), 78).Object();
    editor.pickBuddyHint = Text(toolbar, "Now pick a buddy!", Place::Sized({960, 130}), 88).Object();
    editor.removeButton =
        ActionButton(toolbar, "Deck.Remove", "icon/close", "Remove", Place::Sized({620, kToolbarHeight}), Tone::Red)
            .button;
    editor.removeButton->OnClick.Subscribe(editor, &DeckSystemManager::OnRemoveButtonClicked);

    SceneObject& grid = RosterGrid(mode);
    for (int i = 0; i < kBuddyCount; ++i) {
        auto& card = RosterCard<UI::BuddyDeckCardView>(grid, "Deck", BuddyId{i});
        card.slotFrame = Picture(card.Object(), "ui/skill-ring", Place::TopRight({-20, -20}, {150, 150})).Object();
        card.slotNumberText = Text(*card.slotFrame, "", Place::Fill(), 88);
        card.Object().Get<Button>()->OnClick.Subscribe(editor, [&editor, i] { editor.OnCardClicked(i); });
        editor.cardViews.emplace_back(card);
    }

    TextButton(mode, "Deck.Close", "Done", Place::Bottom({0, 90}, {900, 250}), Tone::Gold)
        .button.OnClick.Subscribe(editor, &DeckSystemManager::ExitDeckMode);
    mode.SetActive(false);
}

}  // namespace

void BuildBuddies(SceneObject& root) {
    SceneObject& sheet = LobbyScreen(root, "Buddies", MenuTab::Buddy);
    auto& screen = sheet.Add<BuddyDisplayManager>();
    auto& editor = sheet.Add<DeckSystemManager>();
    SceneObject& column = Showcase(sheet, "backdrop/buddies");

    editor.detailModeObjects = Group(column, "DetailMode");
    DetailMode(*editor.detailModeObjects, screen, editor);
    PackButton(*editor.detailModeObjects, Buddies::PackPopup(sheet));
    editor.deckModeObjects = Group(column, "DeckMode");
    DeckMode(*editor.deckModeObjects, editor);

    // One toast for both managers. It belongs to the column and not to a mode's group, so it can
    // show in either mode.
    screen.unlockedDisplayPopup = editor.unlockedDisplayPopup = Buddies::LockedToast(column);
    screen.buddyAbilitiesPopup = Buddies::AbilitiesPopup(sheet);
    editor.dirtyConfirmPopup = Buddies::DeckChangePopup(sheet, editor);
}

}  // namespace Brindlecove::Scenes
