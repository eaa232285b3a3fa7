/*
 * Passes a press on one footer tab up to the bar above it and, apart from that, styles the button.
 * SelectTab changes nothing here itself: size, sprite and icon follow only once SetActive is
 * called.
 */
#include "ui/footer/NavButton.h"

#include "managers/AudioManager.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::UI {

void NavButton::SelectTab() {
    if (auto* manager = Object().GetAbove<NavBarManager>()) manager->SelectTab(tab, true);
}

void NavButton::SetActive(bool isActive, bool fromButton) {
    buttonImg->SetSprite(isActive ? activeSprite : normalSprite);
    // Tweens still running on the button and its icon are dropped first, so a quick change of tab
    // cannot leave an old resize pulling against the new one.
    Object().KillTweens();
    buttonIconObject->KillTweens();
    Tween::Resize(Object(), isActive ? Vec2{activeWidth, activeHeight} : Vec2{normalWidth, normalHeight},
                  tweenDuration);
    Tween::Resize(*buttonIconObject, Vec2{isActive ? iconImageActiveSize : iconImageNormalSize}, tweenDuration);
    Tween::MoveLocalY(*buttonIconObject, isActive ? iconImageActivePosY : iconImageNormalPosY, tweenDuration);
    if (fromButton) Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
}

void NavButton::SetEnabled(bool isEnabled) {
    buttonComponent->interactable = isEnabled;
    buttonIconObject->SetActive(isEnabled);
    buttonTextObject->SetActive(isEnabled);
    lockObject->SetActive(!isEnabled);
}

}  // namespace Brindlecove::UI
