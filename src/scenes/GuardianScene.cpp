/*
 * Builds the guardian's tab as two views on one sheet: the listing shows a guardian, the damage
 * dealt and the rewards, and the setup shows the party's cards and the button that starts the
 * fight. Listing and Setup store the parts whose content changes in GuardianUI, and their buttons
 * call it to move between the views or to begin. It sits above the sheet, which starts hidden.
 */
#include <span>

#include "data/Config.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/Scenes.h"
#include "scenes/battle/Cards.h"
#include "scenes/kit/ButtonSound.h"
#include "scenes/kit/LobbyScreen.h"
#include "ui/guardian/GuardianUI.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using UI::GuardianUI;

/// The wood at the bottom of either view, as high as the battle's.
constexpr float kBoardHeight = 1660;
constexpr float kLairHeight = 2400;

void Embers(SceneObject& lair) {
    // The burst gives sparks at once, before the steady rate has built up a cloud.
    Group(lair, "Embers", Place::Bottom({0, 200}, {}))
        .Add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx/spark",
                                                      .looping = true,
                                                      .burst = 8,
                                                      .rate = 9,
                                                      .box = {2200, 500},
                                                      .lifetime = {2.5f, 5},
                                                      .speed = {160, 380},
                                                      .direction = {70, 110},
                                                      .size = {36, 80},
                                                      .spin = {-90, 90},
                                                      .color = Palette::kGold,
                                                      .otherColor = Palette::kLacquer,
                                                      .fadeIn = 0.2f,
                                                      .additive = true});
}

/// The cave under the red moon, with each guardian of the cycle on its altar.
void Lair(SceneObject& listing, GuardianUI& screen) {
    Panel(listing, "ui/white").color = Rgb(0x221433);
    SceneObject& lair = Group(listing, "Lair", Place::BottomBand(kBoardHeight - 60, kLairHeight));
    // The factor is 2400 / 1500 = 1.6, so the picture becomes 3072 by 2400 and keeps its
    // proportions while it fills the lair's height.
    Plate(lair, "backdrop/guardian", Place::Sized(Vec2{1920, 1500} * (kLairHeight / 1500)));
    Embers(lair);
    for (const Data::GuardianData& guardian : Data::Config::Get().guardians) {
        // Each guardian gets its own group at the same place, so they overlap until all but one
        // are hidden. The icons keep the order of the config's guardians, and an index fits both.
        SceneObject& icon = Group(lair, guardian.displayName);
        Figure(icon, guardian.rig, Place::Bottom({0, 510}, {1100, 1020}), 5.5f);
        SceneObject& plaque = Plate(icon, "ui/panel-navy", Place::Bottom({0, 110}, {1640, 340})).Object();
        Text(plaque, guardian.displayName, Place::TopBand(20, 140), 116).color = Palette::kGold;
        Wrapped(Text(plaque, guardian.description, Place::Fill(120, 156, 120, 28), 58));
        screen.icons.emplace_back(icon);
    }
}

/// Answers the amount. Several icons are fanned out: the prize is drawn from among them.
Label& Bounty(SceneObject& board, float x, std::string caption, std::span<const InventoryKey> kinds) {
    SceneObject& card = Plate(board, "ui/panel", Place::Top({x, 440}, {860, 400})).Object();
    card.name = "Guardian." + caption;
    SceneObject& well = Plate(card, "ui/panel-inset", Place::Left({40, 4}, {320, 310})).Object();
    const bool several = kinds.size() > 1;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Steps of 90 degrees from 45: four icons land at 45, 135, 225 and 315, about 68 from the
        // middle along each axis. A fifth would cover the first. A single icon fills the well
        // instead, less 24 on each side.
        const Place place = several ? Place::Center(Direction(45 + 90.f * i) * 96.f, {160, 160}) : Place::Fill(24);
        Picture(well, Data::Config::Get().currencyConfig.GetSprite(kinds[i]), place);
    }
    // The caption is moved from only here, after the card's name has been made from it.
    Ink(card, std::move(caption), Place::Fill(380, 60, 40, 240), 76);
    return Text(card, "", Place::Fill(380, 160, 40, 60), 140);
}

void Listing(SceneObject& listing, GuardianUI& screen) {
    Lair(listing, screen);
    screen.title =
        Named("Guardian.Title",
              Ribbon(SafeColumn(listing), "", Place::Top({0, kHeaderHeight + 10}, {1400, 280}), "ui/ribbon-purple"));

    SceneObject& wood = Wood(listing, Place::BottomBand(0, kBoardHeight)).Object();
    // A ledge over the seam: it rises 30 above the wood and reaches 80 past both sides.
    Plate(wood, "ui/panel-wood", Place::TopBand(-30, 90, -80));
    SceneObject& board = Group(wood, "Board", Place::Pillar(kColumnWidth));
    Text(board, "Damage dealt", Place::Top({0, 95}, {1000, 100}), 76);
    screen.damageFill = Bar(board, Place::Top({40, 215}, {1680, 160}), Palette::kLacquer);
    Picture(board, "icon/skull", Place::TopLeft({70, 185}, {220, 220}));
    // Same top and height as the bar, and added after it, so the figures stand on the bar.
    screen.damageProgress = Named("Guardian.Damage", Text(board, "", Place::Top({40, 215}, {1200, 160}), 96));

    screen.rewardScroll = Bounty(board, -450, "Scrolls", std::array{InventoryKey::Scroll});
    screen.rewardSeal = Bounty(board, 450, "Seals", kSealKeys);
    TextButton(board, "Guardian.Choose", "Challenge!", Place::Top({0, 940}, {1100, 290}), Tone::Gold)
        .button.OnClick.Subscribe(screen, &GuardianUI::ChooseGuardian);
}

/// Leaves the field in view, where the party waits.
void Setup(SceneObject& setup, GuardianUI& screen) {
    SceneObject& column = SafeColumn(setup);
    Ribbon(column, "Gather Your Party", Place::Top({0, kHeaderHeight + 10}, {1400, 280}), "ui/ribbon-purple");
    screen.pouchHint = Named("Guardian.PouchHint", Note(column, Place::Top({0, kHeaderHeight + 330}, {1000, 250})));
    Button& back =
        IconButton(column, "Guardian.Close", "icon/back", Place::TopLeft({40, kHeaderHeight + 30}, {190, 200}));
    WithSound(back, AudioKey::ButtonBack).OnClick.Subscribe(screen, &GuardianUI::BackToListing);
    screen.offersParent = Group(column, "Offers", Place::TopRight({40, 700}, kOffersSize));

    // As on the stage, the cards and what is below them fill the screen's width.
    SceneObject& wood = FieldBoard(setup);
    // The band is measured from below, so taking off the row's own height puts the cards' top 160
    // under the board's top. The chi panel's band further down is worked out likewise, at 960.
    BuddyCards(wood, CardBand(kFieldBoardHeight - 160 - kCardRowHeight), true);
    SceneObject& board = Group(wood, "Board", CardBand(kFieldBoardHeight - 960 - kChiPanelSize.y, kChiPanelSize.y));
    screen.chiParent = Group(board, "Chi", Place::Left({}, kChiPanelSize));

    // Takes the width that the chi panel leaves, less a gap of 50, and stands out 10 above and
    // below the band.
    const ButtonParts start =
        BlankButton(board, "Guardian.Start", Place::Fill(kChiPanelSize.x + 50, -10, 0, -10), Tone::Gold);
    // The right margin of 420 is the width of the price tag beside it, so the word and the keys do
    // not overlap.
    Text(start.content, "Fight!", Place::Fill(0, 0, 420, 0), 130);
    screen.keyLabel = Named("Guardian.Keys",
                            PriceTag(start.content, "currency/boss-key", "", Place::Right({10, 0}, {420, 140})).amount);
    start.button.OnClick.Subscribe(screen, &GuardianUI::StartBoss);
    screen.play = start.button;
}

}  // namespace

void BuildGuardian(SceneObject& root) {
    // Outside the tab, since it must hear the tab being selected.
    auto& screen = root.AddChild("Guardian").Add<GuardianUI>();
    SceneObject& sheet = LobbyScreen(screen.Object(), "Guardian", MenuTab::Boss);
    sheet.SetActive(false);

    // Both groups exist before either view is filled; neither is hidden here, as only the sheet
    // is.
    screen.listingPanel = Group(sheet, "Listing");
    screen.setupPanel = Group(sheet, "Setup");
    Listing(*screen.listingPanel, screen);
    Setup(*screen.setupPanel, screen);
}

}  // namespace Brindlecove::Scenes
