/*
 * Builds the panel on which a buddy's evolution is picked from two offers, with a row of the
 * evolutions it holds and a reroll button. The builder fills UIManager's allEvoProp with the parts
 * that change, and sends each press to a UIManager method. Titles, notes and icons start empty, so
 * they must be filled before the panel is shown.
 */
#include "scenes/battle/EvolutionChoice.h"

#include "gameplay/hud/UIManager.h"
#include "scenes/kit/Kit.h"
#include "ui/common/Sway.h"
#include "ui/evolution/EvolutionPanel.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Gameplay::UIManager;

// The method given as `take` is what sets the two offers apart when pressed. Cards 790 wide at
// -420 and 420 leave 50 between them and 115 at either side of the panel.
Gameplay::OptionEvoAbility Offer(SceneObject& panel, UIManager& ui, std::string name, float x, Sprite card,
                                 void (UIManager::*take)()) {
    Button& button = Pressable(panel, std::move(name), Place::Top({x, 230}, {790, 930}));
    button.OnClick.Subscribe(ui, take);
    SceneObject& face = Plate(button.Object(), card).Object();
    Sunburst(face, Place::Top({0, 10}, {480, 480}), kWhite);
    Image& icon = Picture(face, {}, Place::Top({0, 90}, {320, 320}));
    // The right card's sway gets a different last argument, so the two icons do not move in step.
    icon.Object().Add<UI::Sway>(Vec2{0, 10}, 2.f, x > 0 ? 0.5f : 0);
    Label& title = Text(face, "", Place::TopBand(430, 120, 50), 88);
    SceneObject& note = Plate(face, "ui/panel", Place::BottomBand(54, 310, 50)).Object();
    return {title, Wrapped(Ink(note, "", Place::Fill(34), 70)), icon};
}

}  // namespace

void EvolutionChoice(SceneObject& root, UIManager& ui) {
    // Over the panel of a lost run as well, so that an evolution that was paid for is taken before the retry.
    SceneObject& sheet = Sheet(root, "EvolutionChoice", kPopup + 5);
    // A reference, so that the parts land in the UIManager itself and not in a copy.
    Gameplay::AllEvoProp& choice = ui.allEvoProp;
    // The fight goes on, so the field above the panel is hardly dimmed.
    choice.panelBonusAbilityEvo = Shade(sheet, 0.3f).Object();
    choice.panelBonusAbilityEvo->SetActive(false);
    // Scraps of the tab bar would show round the panel's foot.
    Wood(*choice.panelBonusAbilityEvo, Place::BottomBand(0, 1540));

    SceneObject& panel =
        Panel(SafeColumn(*choice.panelBonusAbilityEvo), "ui/popup", Place::Bottom({0, 30}, {1860, 1560})).Object();
    PopsIn(panel);
    Ribbon(panel, "Choose an Evolution", Place::Top({0, -90}, {1480, 280}), "ui/ribbon-purple");
    // A braced list is evaluated from left to right, so the first entry is the left card, which
    // calls Option1BonusEvo.
    choice.optionEvoAbilities = {Offer(panel, ui, "Evo.Option1", -420, "ui/card-2", &UIManager::Option1BonusEvo),
                                 Offer(panel, ui, "Evo.Option2", 420, "ui/card-3", &UIManager::Option2BonusEvo)};

    SceneObject& holdings = Plate(panel, "ui/panel-inset", Place::BottomLeft({115, 130}, {1030, 230})).Object();
    choice.portrait = Picture(holdings, {}, Place::Left({16, 0}, {210, 210}));
    for (int i = 0; i < UI::EvolutionPanel::kMaxEvoChoices; ++i) {
        // Sockets are 172 wide and 192 apart. Four end at 250 + 3 * 192 + 172 = 998 within the
        // inset's 1030; a fifth would stick out.
        const Place socket = Place::Left({250 + i * 192, 0}, {172, 172});
        Picture(holdings, "ui/circle", socket).color = WithAlpha(Palette::kWood, 0.25f);
        // The held picture lies over the ring in a group of its own, so an empty socket still
        // shows its ring. The list keeps the order of the sockets.
        choice.equipStatusImages.emplace_back(Picture(Group(holdings, "Held", socket), {}));
    }

    const ButtonParts reroll = BlankButton(panel, "Evo.Reroll", Place::BottomRight({115, 130}, {560, 230}), Tone::Blue);
    // The price tag serves as a plain icon and caption here, with the word in place of an amount.
    PriceTag(reroll.content, "icon/ad", "Reroll", Place::Center({}, {490, 130}));
    reroll.button.OnClick.Subscribe(ui, &UIManager::RerollBonusEvo);
    ui.rerollButton = reroll.button.Object();
}

}  // namespace Brindlecove::Scenes
