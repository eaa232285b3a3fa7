/*
 * Builds the popups of the buddies' screen and the toast for locked things. Each builder lays out
 * its widgets, adds or obtains the component that runs them, stores the changing labels and images
 * in it and returns it. The texts that depend on a buddy start empty. The number of milestone rows
 * and pack cards follows the config, so data changes can alter the layout. BuddySpot is shared: it
 * prepares a place where a figure can be built later, on demand.
 */
#include "scenes/buddies/BuddyPopups.h"

#include "data/Config.h"
#include "scenes/kit/DialogPopup.h"
#include "scenes/kit/Showcase.h"
#include "scenes/shop/Stalls.h"
#include "ui/buddy/Roster.h"
#include "ui/shop/cards/BuddiesPackCard.h"

namespace Brindlecove::Scenes::Buddies {

namespace {

using namespace Kit;

UI::BuddyAbilityDetailCard& Milestone(SceneObject& list) {
    SceneObject& row = Plate(list, "ui/panel-white", Place::TopBand(0, 190)).Object();
    auto& card = row.Add<UI::BuddyAbilityDetailCard>();
    card.iconImage = Picture(row, {}, Place::Left({24, 0}, {150, 150}));
    card.levelText = Text(row, "", Place::Left({200, 0}, {270, 110}), 68, kAlignLeft);
    card.levelText->color = Palette::kGold;
    card.descriptionText =
        Named("Abilities.Milestone", Wrapped(Ink(row, "", Place::Fill(480, 10, 160, 10), 66, kAlignLeft)));
    // The check, the white patch and the lock share this place, so that they cover one another
    // exactly.
    const Place mark = Place::Right({34, 0}, {110, 110});
    Picture(row, "icon/check", mark);
    // The lock's parts lie in one group over a finished row: the patch hides the check, the tint
    // dims the row and the lock comes on top. Switching the overlay alone thus turns a locked
    // milestone into a reached one. Keep this order, or the check shows through.
    card.overlay = Group(row, "Lock");
    Plate(*card.overlay, "ui/white", mark);
    Plate(*card.overlay, "ui/panel-white", Place::Fill(), Rgb(0xa8783c, 0.34f));
    Picture(*card.overlay, "icon/lock", mark);
    return card;
}

void Portrait(SceneObject& panel, UI::BuddyAbilitiesPopup& abilities) {
    Sunburst(panel, Place::Top({-350, 140}, {860, 860}));
    Picture(panel, "ui/pedestal", Place::Top({-350, 780}, {640, 230}));
    // The spot ends at 260 + 600 = 860 down the panel, within the pedestal's 780 to 1010, so the
    // buddy stands on it. The figure has to exist before the next line, which builds the flourish
    // on its object.
    abilities.summary.figure = BuddySpot(panel, Place::Top({-350, 260}, {560, 600}));
    abilities.flourish = Cheer(abilities.summary.figure->Object(), 700);

    abilities.summary.levelText = Named("Abilities.Level", Text(panel, "", Place::Top({400, 380}, {640, 220}), 170));
    abilities.summary.levelText->color = Palette::kGold;
    // A price tag serves as the role's badge: its icon shows the role and its amount label holds
    // the role's name.
    const PriceParts role = PriceTag(panel, {}, "", Place::Top({400, 640}, {660, 116}));
    abilities.summary.roleIcon = role.icon;
    abilities.summary.roleText = role.amount;
}

}  // namespace

UI::BuddyFigure& BuddySpot(SceneObject& parent, const Place& place) {
    SceneObject& spot = Group(parent, "Buddy", place.Pivot({0.5f, 0}));
    auto& figure = spot.Add<UI::BuddyFigure>();
    // The stand is created once, when the lambda is made, and each call builds into that same
    // stand. The size is copied because the lambda is kept after this function has returned, when
    // the place passed in may be gone.
    figure.buildFigure = [&stand = Group(spot, "Stand"), size = place.size](BuddyId buddy) -> SceneObject& {
        const auto build = [&](SceneObject& model) {
            // The model itself has no size and sits at the bottom middle of the stand; the figure
            // inside it gets the full size and rises from there.
            model.SetPlace(Place::Bottom({}, {}));
            Figure(model, UI::CharacterOf(buddy).rig, Place::Bottom({}, size));
            PopsIn(model);
        };
        return stand.Instantiate({EnumName(buddy), build});
    };
    return figure;
}

UI::BuddyAbilitiesPopup& AbilitiesPopup(SceneObject& sheet) {
    auto [abilities, popup] = DialogPopup<UI::BuddyAbilitiesPopup>(sheet, "Abilities", "", {1780, 3300});
    SceneObject& panel = popup.panel;
    // The popup is made with an empty title because its title label shows the name of the buddy.
    abilities.summary.nameText = popup.title;
    Portrait(panel, abilities);

    const StatChangeParts attack = StatChange(panel, "Abilities.Attack", "ATK", Place::TopBand(1050, 160, 120));
    const StatChangeParts health = StatChange(panel, "Abilities.Health", "HP", Place::TopBand(1230, 160, 120));
    abilities.summary.atkText = attack.now;
    abilities.atkNextText = attack.next;
    abilities.summary.hpText = health.now;
    abilities.hpNextText = health.next;

    Picture(panel, "ui/divider", Place::Top({0, 1415}, {1200, 60}));
    SceneObject& list = Column(panel, Place::TopBand(1500, 1030, 120), 20).Object();
    // The rows are shared by all characters, so there must be enough for the one with the most
    // bonuses. With 3, 5 and 4 bonuses the loop adds three rows, then two, then none.
    for (const auto& character : Data::Config::Get().characters)
        while (abilities.abilityCards.size() < character.levelBonuses.size())
            abilities.abilityCards.emplace_back(Milestone(list));

    Picture(panel, "ui/divider", Place::Bottom({0, 685}, {1200, 60}));
    SceneObject& price = Row(panel, Place::BottomBand(520, 140), 14).Object();
    abilities.sealCost = Cost(price, "Abilities.Seals", Place::Sized({510, 140}));
    abilities.scrollCost = Cost(price, "Abilities.Scrolls", Place::Sized({510, 140}));
    abilities.gemCost = Cost(price, "Abilities.Gems", Place::Sized({510, 140}));
    // Measured up from the bottom, the button ends at 390, this line fills 400 to 500 and the
    // costs 520 to 660. Enlarging one of them means moving those above it.
    Label& notEnough = Ink(panel, "Not enough materials", Place::BottomBand(400, 100, 150), 66);
    notEnough.color = Palette::kLacquer;
    abilities.notEnoughText = notEnough.Object();
    abilities.levelUpButton =
        TextButton(panel, "Abilities.LevelUp", "Level Up", Place::Bottom({0, 140}, {860, 250}), Tone::Gold).button;
    abilities.levelUpButton->OnClick.Subscribe(abilities, &UI::BuddyAbilitiesPopup::OnLevelUpButtonPressed);
    return abilities;
}

UI::BuddyPackPopup& PackPopup(SceneObject& sheet) {
    auto [packs, popup] = DialogPopup<UI::BuddyPackPopup>(sheet, "BuddyPacks", "Buddy Packs", {1780, 2440},
                                                          &UI::BuddyPackPopup::HideBuddyPack);
    Ink(popup.panel, "Seals and scrolls make buddies stronger!", Place::TopBand(230, 110, 120), 68);
    // The column is 2440 - 360 - 120 = 1960 tall. Three cards of 620 with two gaps of 40 take
    // 1940, so a fourth bundle needs smaller cards or a taller popup.
    SceneObject& shelf = Column(popup.panel, Place::Fill(100, 360, 100, 120), 40).Object();
    for (std::size_t i = 0; i < Data::Config::Get().buddyBundles.size(); ++i)
        packs.buddiesPackCards.emplace_back(
            Shop::BuddyPackCard(shelf, fmt::format("BuddyPacks.Buy{}", i), Place::Sized({1500, 620}), packs));
    return packs;
}

// Both answers go to the deck editor and not to the returned dialog. No close button is added, so
// the player has to pick one of the two.
UI::Dialog& DeckChangePopup(SceneObject& sheet, UI::DeckSystemManager& editor) {
    const PopupParts popup = Popup(sheet, "DeckChange", "New Deck", {1700, 1340});
    Picture(popup.panel, "icon/warning", Place::Top({0, 240}, {260, 260}));
    Wrapped(Ink(popup.panel, "The buddies you have hired for the battle will go home, and you get your coins back.",
                Place::TopBand(530, 360, 150), 76));
    TextButton(popup.panel, "DeckChange.Close", "Go Back", Place::Bottom({-360, 140}, {660, 240}), Tone::Blue)
        .button.OnClick.Subscribe(editor, &UI::DeckSystemManager::OnCancelDiscard);
    TextButton(popup.panel, "DeckChange.Confirm", "Confirm", Place::Bottom({360, 140}, {660, 240}), Tone::Gold)
        .button.OnClick.Subscribe(editor, &UI::DeckSystemManager::OnConfirmDiscard);
    return popup.root.Add<UI::Dialog>();
}

UI::UnlockedAtDisplay& LockedToast(SceneObject& column) {
    // The offset counts from the top: the bubble begins 250 above the stage's lower end and, being
    // 240 tall, stops 10 short of it.
    SceneObject& bubble = Plate(column, "ui/bubble", Place::Top({0, kStageHeight - 250}, {1880, 240})).Object();
    bubble.SetActive(false);
    PopsIn(bubble);
    Picture(bubble, "icon/lock", Place::Left({60, 0}, {150, 150}));
    // The component sits on the bubble that was just hidden, so its own object is the one to
    // switch on when the toast is shown.
    auto& toast = bubble.Add<UI::UnlockedAtDisplay>();
    toast.unlockedText = Named("Buddy.Toast", Ink(bubble, "", Place::Fill(230, 20, 230, 20), 96));
    return toast;
}

}  // namespace Brindlecove::Scenes::Buddies
