#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Tutorial {

/// The hole in the tutorial's darkness. It keeps to the control that it lights, wherever that moves.
class Spotlight : public Component {
public:
    /// How far the hole's rectangle reaches beyond the control.
    float margin = 50;
    Ref<SceneObject> rim;

    /// With no control the hole closes, and the whole screen is dim.
    void Light(const SceneObject* control) {
        target = control;
        rim->SetActive(control != nullptr);
        OnLateFrame();
    }

    void OnLateFrame() override {
        if (!target) return Object().SetSize({});
        const Rect lit = target->WorldRect();
        Object().SetPosition(lit.Center());
        Object().SetSize((Object().ToWorld().Inverse() * lit).Size() + 2 * margin);
    }

private:
    Ref<const SceneObject> target;
};

}  // namespace Brindlecove::Tutorial
