#pragma once

#include "gameplay/run/BattleLayers.h"

namespace Brindlecove::Gameplay {

/// A figure's shadow. It stays on the ground when its figure leaves it, and shrinks as the figure rises.
class GroundShadow : public Component {
public:
    GroundShadow(SceneObject& figure, float size) : figure(figure), size(size) {}

    void OnLateFrame() override {
        const float height = figure->Position().y - kGroundY;
        Object().SetLocalPosition({0, -height});
        Object().SetScale(size / (1 + 0.15f * std::abs(height)));
    }

private:
    Ref<SceneObject> figure;
    float size;
};

}  // namespace Brindlecove::Gameplay
