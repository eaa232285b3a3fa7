/*
 * Slides its object between a hidden place far below and the height it had on its first frame, and
 * switches the lobby's extras along with it. MoveDown and MoveUp each drop the running slide,
 * start their own and finish in ShowLobby.
 */
#include "ui/footer/NavButtonAnimation.h"

#include "managers/AdManager.h"
#include "managers/AudioManager.h"
#include "managers/SceneLoadManager.h"

namespace Brindlecove::UI {
namespace {

constexpr float kHiddenPosY = -3500, kSlideSeconds = 0.25f;

}  // namespace

void NavButtonAnimation::OnEnabled() {
    if (joinBattle) joinBattle(*this);
}

void NavButtonAnimation::CheckIsPlay(bool playing) {
    if (playing)
        MoveDown();
    else
        MoveUp(0);
}

void NavButtonAnimation::MoveDown() {
    Object().KillTweens();
    Tween::MoveLocalY(Object(), kHiddenPosY, kSlideSeconds);
    ShowLobby(false);
}

// The delay holds back the slide alone; the sound and the lobby's extras come at once. The target
// height is 0 until OnFirstFrame has read the real one.
void NavButtonAnimation::MoveUp(float delay) {
    Managers::AdManager::Instance().HideGameplayBannerAds();
    Object().KillTweens();
    Tween::MoveLocalY(Object(), currentPosY, kSlideSeconds).After(delay);
    Managers::AudioManager::Instance().PlaySFX(AudioKey::MenuSwipeUp);
    ShowLobby(true);
}

// The canvas group is the one part that may be left unset.
void NavButtonAnimation::ShowLobby(bool shown) {
    if (navBarCanvasGroup) navBarCanvasGroup->interactable = shown;
    brownFooterObj->SetActive(shown);
    headerCounters->SetActive(shown);
    Tween::Fade(*darkImageBackground, shown ? 0.7f : 0, 0.1f);
}

void NavButtonAnimation::ShowMap() { Managers::SceneLoadManager::Instance().LoadScene("UI-Map", LoadMode::Additive); }

}  // namespace Brindlecove::UI
