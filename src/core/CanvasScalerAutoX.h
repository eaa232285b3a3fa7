#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Core {

/// Widens its canvas on tablets and 16:9 screens, so that the interface keeps about the same height on every shape.
class CanvasScalerAutoX : public Component {
public:
    /// The range of width over height that is mapped, and the reference widths at its two ends.
    float rMin = 0.4f, rMax = 0.8f;
    float xMin = 1920, xMax = 3230;

    float MapRatioToX(float ratio) const;
    float ReferenceWidth(Vec2 screen) const;

    /// The size in canvas units of the game's canvases on the present screen.
    static Vec2 CanvasSize();

    void OnCreated() override { OnFrame(); }
    /// A window can be resized at any time.
    void OnFrame() override;
};

}  // namespace Brindlecove::Core
