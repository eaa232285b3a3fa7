#pragma once

#include "ui/common/Dialog.h"

namespace Brindlecove::UI {

/// The packs of seals and scrolls that gems can buy, offered where they are needed.
class BuddyPackPopup : public Dialog {
public:
    void ShowBuddyPack() { Open(); }
    void HideBuddyPack() { Hide(); }
};

}  // namespace Brindlecove::UI
