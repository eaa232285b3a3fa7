#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Brindlecove::Engine {

/// A value from 0 to 1, set by where along its width the finger is.
class Slider : public Control {
public:
    Event<float> OnValueChanged;
    Ref<Image> fillImage;
    Ref<SceneObject> knob;

    /// Raises OnValueChanged if that is a change.
    void SetValue(float to);
    void SetValueWithoutNotify(float to);

    void FingerDown(Vec2 pixel) override { FingerMoved(pixel); }
    void FingerMoved(Vec2 pixel) override;
    bool KeepsDrags() const override { return true; }

private:
    float value = 0;
};

}  // namespace Brindlecove::Engine
