/*
 * Ties each scene's name to the function that builds it. The builders are passed on and not called
 * here, so a new scene needs its declaration in the header and its line below.
 */
#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void DefineAll(World& world) {
    // The first scene's name comes from the shared constant, so it can be changed in one place.
    world.DefineScene(kFirstScene, BuildLoading);
    world.DefineScene("Gameplay", BuildGameplay);
    world.DefineScene("UI-Main-Footer", BuildFooter);
    world.DefineScene("UI-Shop", BuildShop);
    world.DefineScene("UI-Hero", BuildHero);
    world.DefineScene("UI-Gameplay", BuildBattleInterface);
    world.DefineScene("UI-Buddies", BuildBuddies);
    world.DefineScene("UI-Guardian", BuildGuardian);
    world.DefineScene("UI-Tutorial", BuildTutorial);
    world.DefineScene("UI-Map", BuildMap);
    world.DefineScene("UI-New-Hero", BuildNewHero);
    world.DefineScene("UI-Settings", BuildSettings);
    world.DefineScene("UI-Evo", BuildEvo);
}

}  // namespace Brindlecove::Scenes
