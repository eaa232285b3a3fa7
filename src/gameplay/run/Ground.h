#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// One stretch of the endless floor. When the party has walked through its trigger, it lays the next stretch ahead and
/// takes up the one behind.
class Ground : public Component {
public:
    static constexpr float kLength = 100;

    /// Lays the stretch on which every run begins. All are taken up whenever the field is made ready.
    static void LayFirst();

    void DisableGround() { Object().SetActive(false); }

    void OnEnabled() override;
    void OnTriggerExit(SceneObject& other) override;
};

}  // namespace Brindlecove::Gameplay
