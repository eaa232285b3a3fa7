#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Control.h"

namespace Brindlecove::Engine {

/// Raises OnClick when the finger that came down on it is lifted from it. With all that is on it, it sinks while
/// pressed and dims while it is not interactable.
class Button : public Control {
public:
    Event<> OnClick;
    /// Off for a button with no face of its own, such as a backdrop that closes a popup.
    bool showsState = true;

    /// Does what a tap would, if it is usable.
    void Click();
    void ShowState(DrawContext& context) const;

    void FingerDown(Vec2) override { pressed = true; }
    void FingerUp(bool stillOnIt) override;
    void OnDisabled() override { pressed = false; }

protected:
    virtual void Clicked() { OnClick(); }

private:
    bool pressed = false;
};

/// A button that is on or off. It shows one of two objects.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;
    Ref<SceneObject> onLook, offLook;

    /// Raises OnValueChanged if that is a change.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

protected:
    void Clicked() override { SetOn(!on); }

private:
    bool on = false;
};

}  // namespace Brindlecove::Engine
