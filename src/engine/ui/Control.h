#pragma once

#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

/// A rectangle of the interface that takes the finger. Its object's name, `Screen.Control`, is how scripts know it.
class Control : public Component {
public:
    bool interactable = true;

    /// Whether it is live and interactable, and no group above has put it out of use.
    bool IsUsable() const;

    /// The finger, in screen pixels. A touch ends either lifted, perhaps elsewhere, or taken over by a scroll view.
    virtual void FingerDown(Vec2 /*pixel*/) {}
    virtual void FingerMoved(Vec2 /*pixel*/) {}
    virtual void FingerUp(bool /*stillOnIt*/) {}
    /// Whether a drag that begins on it is its own, and not for a scroll view above.
    virtual bool KeepsDrags() const { return false; }

    void OnCreated() override;

protected:
    /// A pixel in the space of the object's own rectangle.
    Vec2 ToLocal(Vec2 pixel) const { return Object().ToWorld().Inverse() * pixel; }
};

}  // namespace Brindlecove::Engine
