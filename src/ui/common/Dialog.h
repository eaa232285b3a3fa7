#pragma once

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace Brindlecove::UI {

/// A popup with its overlay. It takes a moment to fade away, and swallows touches meanwhile, so that the second half
/// of a double tap lands neither on its buttons nor on the screen behind.
class Dialog : public Component {
public:
    /// False from the moment it begins to close.
    bool IsOpen() const { return open; }
    void Open();
    void Hide();

private:
    bool open = false;
    Tween fading;
};

}  // namespace Brindlecove::UI
