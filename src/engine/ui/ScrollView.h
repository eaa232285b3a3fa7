#pragma once

#include "engine/ui/Control.h"

namespace Brindlecove::Engine {

/// A window onto taller content, moved by dragging, flinging or the wheel. The content hangs from the window's top by
/// its own top, so its local y is how far it has been scrolled; a tween may move that too.
class ScrollView : public Control {
public:
    Ref<SceneObject> content;

    float Offset() const { return content->LocalPosition().y; }
    float MaxOffset() const;
    /// Goes there at once, as far as the content allows, and stops gliding.
    void SetOffset(float offset);
    void Wheel(float notches);

    void FingerDown(Vec2 pixel) override;
    void FingerMoved(Vec2 pixel) override;
    void FingerUp(bool) override { held = false; }
    bool KeepsDrags() const override { return true; }

    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void MoveTo(float offset);

    bool held = false;
    float fingerY = 0, lastOffset = 0, velocity = 0;
};

}  // namespace Brindlecove::Engine
