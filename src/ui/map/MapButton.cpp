#include "ui/map/MapButton.h"

#include "managers/SceneLoadManager.h"
#include "ui/map/StageManager.h"

namespace Brindlecove::UI {

void MapButton::ShowMap() {
    if (stageManager)
        stageManager->ShowMap();
    else
        Start(FindAndShowMap());
}

Routine MapButton::FindAndShowMap() {
    co_await Managers::SceneLoadManager::Instance().Loaded("UI-Map");
    co_await NextFrame();  // A map that has only just arrived lays out its road on its first frame.
    stageManager = World::Get().Find<StageManager>(Among::All);
    stageManager->ShowMap();
}

}  // namespace Brindlecove::UI
