#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// A quiet word under the gear for as long as the player's progress is not reaching the disk: the disk is full, the
/// data folder cannot be written, or a save could not be read. It goes once saving works again.
class SaveNotice : public Component {
public:
    static constexpr const char* kText = "Progress isn't being saved";

    Ref<SceneObject> notice;

    void OnFrame() override;
};

}  // namespace Brindlecove::UI
