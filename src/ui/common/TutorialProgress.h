#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

/// How far a new player has come through the tutorial, as the lobby's screens and the battle read it. The tutorial,
/// which stands above both, moves it on; they find it in the loaded scenes and never ask the tutorial itself.
class TutorialProgress : public Component {
public:
    static constexpr const char* kPhaseTypeKey = "TutorialPhaseType";
    static constexpr const char* kIsDestroySpawnPointKey = "IsDestroySpawnPointFirstTime";

    /// The phase that the player has reached and not yet finished.
    TutorialPhaseType currentPhaseType = TutorialPhaseType::Start;
    /// Whether the first enemy camp has ever fallen.
    bool isDestroySpawnPointFirstTime = false;

    void SavePhaseType() const;
    /// Whether a phase's steps are playing.
    bool IsTutorialActive() const { return isTutorialActive; }

protected:
    bool isTutorialActive = false;
};

}  // namespace Brindlecove::UI
