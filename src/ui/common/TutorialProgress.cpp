/*
 * Writes the phase and the camp flag to the preferences together, then saves them.
 */
#include "ui/common/TutorialProgress.h"

#include "platform/Services.h"

namespace Brindlecove::UI {

void TutorialProgress::SavePhaseType() const {
    Platform::Preferences& preferences = Platform::Services::Get().preferences;
    // The phase is stored as its index, so reordering the enum would change what existing saves
    // mean.
    preferences.SetInt(kPhaseTypeKey, EnumIndex(currentPhaseType));
    preferences.SetInt(kIsDestroySpawnPointKey, isDestroySpawnPointFirstTime);
    preferences.Save();
}

}  // namespace Brindlecove::UI
