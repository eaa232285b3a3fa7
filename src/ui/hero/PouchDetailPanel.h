#pragma once

#include "ui/hero/UpgradePanel.h"

namespace Brindlecove::UI {

/// The hero's coin pouch, which gems make bigger.
class PouchDetailPanel : public UpgradePanel {
public:
    void Show();

private:
    int Level() const override;
    float ValueAt(int level) const override;
    UpgradePrice PriceAt(int level) const override { return UpgradePrice::OfPouch(level); }
    void Raise(int levels) override;
};

}  // namespace Brindlecove::UI
