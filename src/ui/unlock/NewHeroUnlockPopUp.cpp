#include "ui/unlock/NewHeroUnlockPopUp.h"

#include "managers/AudioManager.h"

namespace Brindlecove::UI {
namespace {

constexpr float kAcceptDelay = 2;

// These two start afresh, so that a second buddy's entrance never mixes with the first's.

Tween Grow(SceneObject& object, float seconds) {
    object.KillTweens();
    object.SetScale(0);
    return Tween::Scale(object, 1, seconds);
}

Tween FadeIn(Drawable& drawable, float alpha) {
    drawable.KillTweens();
    drawable.SetAlpha(0);
    return Tween::Fade(drawable, alpha, 0.5f);
}

}  // namespace

void NewHeroUnlockPopUp::ShowPopup(BuddyId buddyId) {
    Managers::AudioManager::Instance().PlaySFX(AudioKey::MegaBundlePurchased);
    const int shown = EnumIndex(buddyId);
    heroNameText->SetText(EnumName(buddyId));
    heroNameText->color = heroNameColor.at(shown);
    for (int i = 0; i < kBuddyCount; ++i) {
        figures[i]->SetActive(i == shown);
        decorations[i]->SetActive(i == shown);
    }
    popup->SetActive(true);
    LightUp();
    Reveal();

    KillTweens();
    acceptButton->Object().SetActive(false);
    Tween::DelayedCall(*this, kAcceptDelay, [this] { acceptButton->Object().SetActive(true); });
}

void NewHeroUnlockPopUp::LightUp() {
    FadeIn(*bgGlow, 0.35f).OnComplete([this] { Tween::Fade(*bgGlow, 0.2f, 1).Loops(Tween::kForever, Loop::Yoyo); });
    Grow(bgGlow->Object(), 0.5f);
    bgParticle->StopAndClear();
    bgParticle->Play();
    Tween::Scale(Object(), 1, 0.25f).With(Ease::OutCubic);
    Grow(*bgPanel, 0.25f).With(Ease::OutBack);
    FadeIn(*whiteGlow, 1).After(0.5f);
    Grow(whiteGlow->Object(), 0.5f).After(0.5f);
}

void NewHeroUnlockPopUp::Reveal() {
    FadeIn(*newHeroUnlockedText, 1).After(0.25f);
    Grow(heroNameText->Object(), 0.25f).With(Ease::OutBack).After(0.35f);
    Grow(heroRawImage->Object(), 0.25f).With(Ease::OutCubic).After(0.4f);
    heroRawImage->KillTweens();
    heroRawImage->color = Rgb(0x000000);
    Tween::Field(*heroRawImage, heroRawImage->color, kWhite, 0.5f).After(0.5f);
}

void NewHeroUnlockPopUp::HidePopup() {
    bgGlow->KillTweens();
    bgParticle->Stop();
    popup->SetActive(false);
}

void NewHeroUnlockPopUp::OnFrame() {
    if (!popup->IsActive()) return;
    SceneObject& glow = whiteGlow->Object();
    glow.SetAngle(std::fmod(glow.Angle() - rotationSpeed * Time().delta, 360.f));
}

}  // namespace Brindlecove::UI
