/*
 * Gives the shared upgrade panel the pouch's level, capacity and price. Show refreshes before it
 * opens, so no old figures appear.
 */
#include "ui/hero/PouchDetailPanel.h"

#include "data/Config.h"
#include "managers/HeroManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::UI {

using namespace Managers;

void PouchDetailPanel::Show() {
    Refresh();
    Open();
}

int PouchDetailPanel::Level() const { return HeroManager::Instance().Data().PouchLevel; }

float PouchDetailPanel::ValueAt(int level) const {
    return StatHandler::GetPouchCapacity(level, Data::Config::Get().pouchStats);
}

// SetPouchLevel takes the final level, so 3 levels bought at level 4 set 7.
void PouchDetailPanel::Raise(int levels) { HeroManager::Instance().SetPouchLevel(Level() + levels); }

}  // namespace Brindlecove::UI
