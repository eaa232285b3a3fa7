#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

/// A spot on which any one buddy can stand. A figure is only built when it is first asked for.
class BuddyFigure : public Component {
public:
    std::function<SceneObject&(BuddyId)> buildFigure;

    /// None leaves the spot empty.
    void Show(BuddyId buddy) {
        for (int i = 0; i < kBuddyCount; ++i) {
            const bool shown = i == EnumIndex(buddy);
            if (shown && !buddyReflections[i]) buddyReflections[i] = buildFigure(buddy);
            if (buddyReflections[i]) buddyReflections[i]->SetActive(shown);
        }
    }

private:
    std::array<Ref<SceneObject>, kBuddyCount> buddyReflections;
};

}  // namespace Brindlecove::UI
