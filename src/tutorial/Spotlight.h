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

    /// The control in the light, if any.
    const SceneObject* Lit() const { return target.Get(); }

    void OnLateFrame() override;

    /// All that is drawn of a control, also what hangs over its edge, such as the cost under a skill.
    static Rect DrawnRect(const SceneObject& control);

private:
    Ref<const SceneObject> target;
};

}  // namespace Brindlecove::Tutorial
