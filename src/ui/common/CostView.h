#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"
#include "ui/common/UpgradePrice.h"

namespace Brindlecove::UI {

/// One currency of a price: what the player holds over what is needed, in red while it falls short.
class CostView : public Component {
public:
    Ref<Image> icon;
    Ref<Label> costText;

    void Show(const UpgradePrice::Part& cost);
    void SetCostText(int have, int need);
};

}  // namespace Brindlecove::UI
