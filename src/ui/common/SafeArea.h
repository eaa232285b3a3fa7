#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Keeps a full-screen rectangle clear of notches and rounded corners.
class SafeArea : public Component {
public:
    bool enableSafeArea = true;
    /// Off, the rectangle still reaches the bottom and left edges.
    bool setBottom = false;

    void OnCreated() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace Brindlecove::UI
