/*
 * Opens a popup at once, but closes it through a short fade during which the object stays active.
 */
#include "ui/common/Dialog.h"

namespace Brindlecove::UI {

void Dialog::Open() {
    open = true;
    // A fade still running would switch the reopened popup off when it completes.
    fading.Kill();
    auto& group = Object().GetOrAdd<FadeGroup>();
    group.alpha = 1;
    group.interactable = true;
    Object().SetActive(true);
}

void Dialog::Hide() {
    // A repeated Hide must not start a second fade, and before the first Open there may be no
    // FadeGroup to fetch.
    if (!std::exchange(open, false)) return;
    auto& group = *Object().Get<FadeGroup>();
    group.interactable = false;
    fading = Tween::Fade(group, 0, 0.25f).InRealTime().OnComplete([this] { Object().SetActive(false); });
}

}  // namespace Brindlecove::UI
