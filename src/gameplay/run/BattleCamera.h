#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Brindlecove::Gameplay {

/// Frames the field. On every shape of screen figures keep their size against the interface and stand just above the
/// battle's panel. When a run starts it looks further ahead of the hero, to where the enemies come from.
class BattleCamera : public Component {
public:
    static constexpr float kCanvasUnitsPerWorldUnit = 137;
    /// From the bottom of the screen to the line on which feet stand, in canvas units.
    static constexpr float kGroundLine = 1850;
    /// The battle's cards share the screen's width, less this at either side.
    static constexpr float kCardRowMargin = 45;

    /// From one card to the next, in world units. Before a run each formation slot stands above its card, and the
    /// hero between the first two.
    static float CardPitch();

    Ref<Camera> camera;
    float leadOnTheMarch = 0;

    void OnEnabled() override;
    /// A window can be resized at any time.
    void OnFrame() override;

private:
    void Rest();
};

}  // namespace Brindlecove::Gameplay
