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
    auto& tab = sheet.Add<UI::MenuGroupController>();
    tab.menuTab = MenuTab::Battle;
    tab.groupRoot = ui.rootGroup;

    FieldBoard(*ui.rootGroup);

    SceneObject& column = SafeColumn(*ui.rootGroup);
    PrepareTop(column, ui);
    PrepareBottom(column, ui);
    RunTop(column, ui);
    SkillPanel(column, ui);

    SceneObject& cards = BuddyCards(column, Place::Bottom({0, 765}, kCardRowSize), false);
    ui.buddyCards = cards.GetAllBelow<Gameplay::BuddyCard>();
    ui.cardsBeforeRun = cards.Parent();
    ui.cardsInRun = Group(column, "CardsInRun", Place::Bottom({0, 90}, kCardRowSize));

    EvolutionChoice(root, ui);
    SpeedUpOffer(root, ui);
    LossPanel(root, ui);
    WinPanel(root, ui);
    Curtain(root, ui);
}

}  // namespace Brindlecove::Scenes
