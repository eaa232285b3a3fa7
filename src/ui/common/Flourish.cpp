/*
 * Plays the cheer from its beginning on each call, even while the last one is still running.
 */
#include "ui/common/Flourish.h"

namespace Brindlecove::UI {

void Flourish::Play() {
    // A cheer cut short leaves the subject and the ring halfway, hence the resets that follow.
    playing.Kill();
    subject->SetScale(1);
    ring->Object().SetScale(0.3f);
    ring->SetAlpha(1);
    stars->Emit(24);
    playing = Tween::Sequence(*this)
                  .Then(Tween::Punch(*subject, 0.18f, 0.5f))
                  .Join(Tween::Scale(ring->Object(), 1.6f, 0.5f))
                  .Join(Tween::Fade(*ring, 0, 0.5f));
}

}  // namespace Brindlecove::UI
