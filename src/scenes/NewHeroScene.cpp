/*
 * Builds the popup that introduces a newly unlocked buddy. Instead of making a figure on demand,
 * it prepares a figure, a decoration and a name colour for each buddy up front, in three lists of
 * `NewHeroUnlockPopUp` that share the buddy's index. The component sits on a parent of the popup,
 * so it stays active while the popup itself starts hidden. The name and the hint are left empty
 * for the component to fill.
 */
#include "data/Config.h"
#include "scenes/Scenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Sparkle.h"
#include "ui/buddy/Roster.h"
#include "ui/common/Sway.h"
#include "ui/unlock/NewHeroUnlockPopUp.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using UI::NewHeroUnlockPopUp;

// The table below has `kBuddyCount` places. Too many entries fail to compile, but a missing one is
// silently zeroed and leaves `words` null, so a new buddy needs its line here at the matching
// position.
struct Introduction {
    Color nameColor;
    const char* words;
};

/// In `BuddyId` order.
constexpr std::array<Introduction, kBuddyCount> kIntroductions{{
    {Rgb(0xff9db8), "First to the table and first to the fight. His maul sends foes flying."},
    {Rgb(0xf0a860), "Slow to anger, hard to move. When he strikes, the earth splits."},
    {Rgb(0xff7a55), "Up before dawn with an arrow nocked. His feathers fall like rain."},
    {Rgb(0xb9a6ff), "Here, then there, then right behind you, with poison on his blade."},
    {Rgb(0x6fd8ff), "A river spirit far from home. One breath, and winter comes."},
    {Rgb(0x8fe05a), "Patient, polite and venomous. Nothing thrives in that mist."},
    {Rgb(0xffc6f0), "Down from the moon with a blessing for every weary friend."},
    {Rgb(0xffd66b), "Loyal to the end, and past it. He leaves no friend lying."},
}};

/// The middle of the light, and the line on which the buddy stands.
constexpr float kLightY = 200, kFeetY = -330;

/// The four ways in which the buddy can evolve float about it, over a card with its role.
SceneObject& Decoration(SceneObject& panel, BuddyId buddy) {
    // The result of `FindBuddy` is used at once, so each buddy must have an entry in `bonusEvo`,
    // even one with no abilities.
    const Data::Config& config = Data::Config::Get();
    SceneObject& decoration = Group(panel, EnumName(buddy));
    const auto& abilities = config.bonusEvo.FindBuddy(buddy)->abilities;
    for (int i = 0; i < std::ssize(abilities); ++i) {
        // Even indices go left and odd ones right, the first pair above the second: 0 and 1 at
        // (-680, 580) and (680, 580), 2 and 3 at (-740, 80) and (740, 80). A fifth ability would
        // cover the third.
        const Vec2 at{(i % 2 == 0 ? -1 : 1) * (i < 2 ? 680 : 740), kLightY + (i < 2 ? 380 : -120)};
        Picture(decoration, abilities[i].icon, Place::Center(at, {230, 230}))
            .Object()
            .Add<UI::Sway>(Vec2{0, 24}, 2.6f, i * 0.3f);
    }

    const BuddyRoles role = UI::CharacterOf(buddy).buddyRole;
    SceneObject& card = Plate(decoration, "ui/panel", Place::Center({0, -930}, {1560, 480})).Object();
    Picture(card, UI::RoleIconOf(buddy), Place::Left({70, 0}, {260, 260}));
    // The two texts share the card's height of 480 by their insets: the role takes 50 to 170 and
    // the words 180 to 420. Both start at 380, clear of the icon that ends at 330.
    Ink(card, EnumName(role), Place::Fill(380, 50, 60, 310), 92, kAlignLeft).color = Palette::kLacquer;
    Wrapped(Ink(card, kIntroductions[EnumIndex(buddy)].words, Place::Fill(380, 180, 60, 60), 68, kAlignTopLeft));
    return decoration;
}

}  // namespace

void BuildNewHero(SceneObject& root) {
    // Over the map, which is still fading as it opens.
    auto& unlock = Group(Sheet(root, "NewHero", kMap + 1), "Unlock").Add<NewHeroUnlockPopUp>();
    SceneObject& popup = Shade(unlock.Object(), 1).Object();
    popup.Get<Image>()->color = Rgb(0x2a1745);
    // The rest is still built beneath the hidden popup, so nothing of it shows before the popup is
    // activated.
    popup.SetActive(false);
    unlock.popup = popup;
    Tiles(popup, "ui/pattern").SetAlpha(0.5f);
    unlock.bgGlow = Plate(popup, "fx/glow", Place::Center({0, kLightY}, {5200, 5200}), Rgb(0xff9ad5));
    unlock.whiteGlow = Plate(popup, "fx/rays", Place::Center({0, kLightY}, {2300, 2300}));
    unlock.bgParticle = Confetti(popup);

    SceneObject& panel = Group(popup, "Panel", Place::Pillar(kColumnWidth));
    unlock.bgPanel = panel;
    unlock.newHeroUnlockedText = Ribbon(panel, "New Buddy Unlocked!", Place::Center({0, 1540}, {1720, 300}));
    unlock.heroNameText = Named("Unlock.Name", Text(panel, "", Place::Center({0, 1170}, {1500, 340}), 270));
    Picture(panel, "ui/pedestal", Place::Center({0, kFeetY - 60}, {1260, 420}));

    // A point without size on the standing line. The figures are all anchored to it by their feet,
    // so whichever is shown stands on the same spot of the pedestal, and the one sorting group
    // covers them all.
    SceneObject& picture = Group(panel, "Picture", Place::Center({0, kFeetY}, {}));
    unlock.heroRawImage = picture.Add<SortingGroup>();
    // `i` is the index into `characters`, the value of the `BuddyId` and the position in all three
    // lists. Skipping a buddy or filling one list in another order would pair a figure with
    // someone else's colour or card.
    for (int i = 0; i < kBuddyCount; ++i) {
        SceneObject& figure = Group(picture, "Buddy", {});
        Figure(figure, Data::Config::Get().characters[i].rig, Place::Bottom({}, {1000, 1100}));
        unlock.figures.emplace_back(figure);
        unlock.decorations.emplace_back(Decoration(panel, static_cast<BuddyId>(i)));
        unlock.heroNameColor.push_back(kIntroductions[i].nameColor);
    }

    // Nobody fights who is not in the deck.
    unlock.deckHintText = Named("Unlock.Hint", Wrapped(Text(panel, "", Place::Center({0, -1250}, {1560, 170}), 64)));
    Button& accept =
        TextButton(panel, "Unlock.Close", "Welcome!", Place::Center({0, -1480}, {940, 270}), Tone::Gold).button;
    PopsIn(accept.Object());
    accept.OnClick.Subscribe(unlock, &NewHeroUnlockPopUp::HidePopup);
    unlock.acceptButton = accept;
}

}  // namespace Brindlecove::Scenes
