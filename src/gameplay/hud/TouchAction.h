#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Makes a thing on the field answer a tap, as a switch or as a trigger. It needs a touchable collider.
class TouchAction : public Component {
public:
    enum class TypeAction { Toggle, Trigger };

    Event<> eventTrue, eventFalse, eventTrigger;
    TypeAction actionType = TypeAction::Toggle;
    bool isTrue = false;

    void SetAction(bool value) {
        isTrue = value;
        (isTrue ? eventTrue : eventFalse)();
    }
    void ToggleAction() { SetAction(!isTrue); }
    void TriggerAction() const { eventTrigger(); }
    void SetZAxis(float zValue) const { Object().SetDepth(zValue); }

    void OnFirstFrame() override {
        if (actionType == TypeAction::Toggle) SetAction(isTrue);
    }
    void OnPress() override { actionType == TypeAction::Toggle ? ToggleAction() : TriggerAction(); }
};

}  // namespace Brindlecove::Gameplay
