#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

class SlotBuddy;

/// Lets the player drag a buddy to another place in the formation before a run. It needs a touchable collider.
class ContentSlot : public Component {
public:
    Ref<SlotBuddy> slotBuddy;

    void SetSlotBuddy(SlotBuddy& slot);
    /// Glides to its slot, and has the formation saved on arrival.
    void MoveToSlot();
    void RestupOrderPlayer();

    void OnEnabled() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void OnDisabled() override;

private:
    SlotBuddy* NearestOtherSlot() const;
    void LeaveSlot();
    void SetLifted(bool lifted);

    Vec2 offset{};
    bool isDragging = false;
    Tween glide;
};

}  // namespace Brindlecove::Gameplay
