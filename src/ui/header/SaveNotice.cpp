/*
 * Checks both stores each frame and shows the notice while either is failing.
 */
#include "ui/header/SaveNotice.h"

#include "persistence/SaveLoadSystem.h"
#include "platform/Services.h"

namespace Brindlecove::UI {

void SaveNotice::OnFrame() {
    const bool failing =
        Persistence::SaveLoadSystem::Instance().IsFailing() || Platform::Services::Get().preferences.IsFailing();
    // Switches the object only when the state changes.
    if (notice->IsActiveSelf() != failing) notice->SetActive(failing);
}

}  // namespace Brindlecove::UI
