/*
 * Builds one endless tween out of two hops and a pause.
 */
#include "ui/common/Decorations.h"

namespace Brindlecove::UI {

void UIBob::OnFirstFrame() {
    // Each hop aims at a fixed height, so repeats cannot drift: from rest 10 with moveAmount 50 it
    // goes 60, 10, 60, 10.
    const float rest = Object().LocalPosition().y;
    sequence = Tween::Sequence(*this);
    for (const float y : {rest + moveAmount, rest, rest + moveAmount, rest})
        sequence.Then(Tween::MoveLocalY(Object(), y, moveDuration));
    sequence.Wait(Random::Range(delayRange.x, delayRange.y)).Loops(Tween::kForever);
}

}  // namespace Brindlecove::UI
