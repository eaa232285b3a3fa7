#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"
#include "ui/common/Dialog.h"

namespace Brindlecove::UI {

/// A popup that tells the odds at a gate, with a page for each of its levels.
class ChanceTable : public Dialog {
public:
    Ref<Label> levelLabel;
    Ref<Button> prevButton, nextButton;

    void OnEnabled() override;

    virtual void Show(int startLevel);
    void OnPrev() { TurnTo(currentPage - 1); }
    void OnNext() { TurnTo(currentPage + 1); }

protected:
    explicit ChanceTable(int maxLevel) : maxLevel(maxLevel) {}

    virtual void RefreshPage(int level) = 0;
    /// With at most so many decimals and no trailing zeros: "25%", "12.5%".
    static std::string PercentText(double percent, int decimals);

private:
    void TurnTo(int level);

    int maxLevel;
    int currentPage = 1;
};

}  // namespace Brindlecove::UI
