/*
 * Builds the battle's interface, from the tab's cards and panels to its popups, and hands the
 * UIManager the objects it works on.
 */
#include "gameplay/hud/BuddyCard.h"
#include "scenes/Scenes.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/Cards.h"
#include "scenes/battle/EvolutionChoice.h"
#include "ui/footer/MenuGroupController.h"

namespace Brindlecove::Scenes {

using namespace Kit;

void BuildBattleInterface(SceneObject& root) {
    auto& ui = root.AddChild("UIManager").Add<Gameplay::UIManager>();

    SceneObject& sheet = Sheet(root, "Battle", kBattle);
    ui.rootGroup = Group(sheet, "BattleTab");
    // The controller sits on the sheet and not on the group it is given, so switching that group
    // off leaves the controller active.
    auto& tab = sheet.Add<UI::MenuGroupController>();
    tab.menuTab = MenuTab::Battle;
    tab.groupRoot = ui.rootGroup;

    FieldBoard(*ui.rootGroup);

    SceneObject& column = SafeColumn(*ui.rootGroup);
    // The cards and the button below them fill the screen's width, the rest keeps to the column.
    SceneObject& wide = *column.Parent();
    PrepareTop(column, ui);
    PrepareBottom(wide, ui);
    RunTop(column, ui);
    SkillPanel(column, ui);

    SceneObject& cards = BuddyCards(wide, CardBand(765), false);
    ui.buddyCards = cards.GetAllBelow<Gameplay::BuddyCard>();
    ui.cardsBeforeRun = cards.Parent();
    ui.cardsInRun = Group(wide, "CardsInRun", CardBand(90));

    // These get the root and not the tab's group, so hiding that group does not take them with it.
    EvolutionChoice(root, ui);
    SpeedUpOffer(root, ui);
    LossPanel(root, ui);
    WinPanel(root, ui);
    Curtain(root, ui);
}

}  // namespace Brindlecove::Scenes
