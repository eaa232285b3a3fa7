#pragma once

#include "engine/Engine.h"
#include "engine/ui/Control.h"

namespace Brindlecove::UI {

/// A window onto a row that is wider than it, moved sideways by a drag. The row hangs from the window's left edge.
class SideScroll : public Control {
public:
    Ref<SceneObject> content;

    /// From 0 at the row's left end to 1 at its right.
    float Position() const { return position; }
    void SetPosition(float value) { position = std::clamp(value, 0.f, 1.f); }

    void FingerDown(Vec2 pixel) override { fingerX = ToLocal(pixel).x; }
    void FingerMoved(Vec2 pixel) override {
        const float before = std::exchange(fingerX, ToLocal(pixel).x);
        if (Overhang() > 0) SetPosition(position + (before - fingerX) / Overhang());
    }
    bool KeepsDrags() const override { return true; }

    void OnLateFrame() override { content->SetLocalPosition({-position * Overhang(), 0}); }

private:
    float Overhang() const { return std::max(content->Size().x - Object().Size().x, 0.f); }

    float position = 0, fingerX = 0;
};

}  // namespace Brindlecove::UI
