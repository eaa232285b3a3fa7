/*
 * Turns down taps on locked buddies with a sound and a toast that hides itself after
 * displayDuration.
 */
#include "ui/buddy/UnlockedAtDisplay.h"

#include "managers/AudioManager.h"
#include "ui/buddy/Roster.h"

namespace Brindlecove::UI {

void UnlockedAtDisplay::Show(int stageNumber) {
    unlockedText->SetText(fmt::format("Unlocked in Stage: {}", stageNumber));
    Object().SetActive(true);
    // A second tap restarts the full time. Left alive, the older timer would hide the toast early.
    hideTimer.Kill();
    hideTimer = Tween::DelayedCall(*this, displayDuration, [this] { Object().SetActive(false); }).InGameTime();
}

bool UnlockedAtDisplay::Refuses(BuddyId buddy) {
    if (!IsLocked(buddy)) return false;
    Managers::AudioManager::Instance().PlaySFX(AudioKey::PopUpNegative);
    Show(CharacterOf(buddy).unlockedAt);
    return true;
}

}  // namespace Brindlecove::UI
