#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"
#include "ui/buddy/BuddyFigure.h"

namespace Brindlecove::UI {

/// A buddy presented in full: its figure, name, role, level and strength.
struct BuddySummary {
    Ref<BuddyFigure> figure;
    Ref<Label> nameText, roleText, levelText, hpText, atkText;
    Ref<Image> roleIcon;

    void Show(BuddyId buddy) const;
};

}  // namespace Brindlecove::UI
