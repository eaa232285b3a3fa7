#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

/// A stack of one material with its count. An empty stack is not shown.
class DesignSlotCard : public Component {
public:
    Ref<Label> countText;

    void SetCount(int count) {
        countText->SetText(AmountText(count));
        Object().SetActive(count > 0);
    }
};

}  // namespace Brindlecove::UI
