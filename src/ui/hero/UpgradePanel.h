#pragma once

#include "data/AudioKey.h"
#include "ui/common/CostView.h"
#include "ui/common/Dialog.h"
#include "ui/common/Flourish.h"

namespace Brindlecove::UI {

/// A popup that raises one of the hero's belongings, by one level or as far as the balances reach.
class UpgradePanel : public Dialog {
public:
    Ref<Label> levelText, currentValueText, nextValueText;
    /// One for each part of the price.
    std::vector<Ref<CostView>> costs;
    Ref<Button> levelUpButton, maxLevelUpButton;
    Ref<Flourish> flourish;

    void PerformLevelUpOnce() { Buy(1, AudioKey::UpgradeOnce); }
    void PerformLevelUpMax() { Buy(Data::kMaxStoredLevel, AudioKey::UpgradeMax); }

protected:
    void Refresh();

    virtual int Level() const = 0;
    virtual float ValueAt(int level) const = 0;
    virtual UpgradePrice PriceAt(int level) const = 0;
    virtual void Raise(int levels) = 0;

private:
    LevelRun Affordable(int most) const;
    void Buy(int most, AudioKey sound);
};

}  // namespace Brindlecove::UI
