#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"

namespace Brindlecove::UI {

/// The toast that says at which stage a locked buddy joins.
class UnlockedAtDisplay : public Component {
public:
    Ref<Label> unlockedText;
    float displayDuration = 3;

    void Show(int stageNumber);
    /// Turns down a tap on a locked buddy, and answers whether it did.
    bool Refuses(BuddyId buddy);

private:
    Tween hideTimer;
};

}  // namespace Brindlecove::UI
