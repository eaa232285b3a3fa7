/*
 * Presents a newly joined buddy: ShowPopup fills in the name, figure and hint, activates the
 * popup, starts the light and the reveal side by side, and holds the accept button back. OnFrame
 * turns the white glow while the popup is active, and HidePopup ends the glow and particles before
 * hiding it.
 */
#include "ui/unlock/NewHeroUnlockPopUp.h"

#include "managers/AudioManager.h"
#include "ui/common/Motions.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::UI {
namespace {

constexpr float kAcceptDelay = 2;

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
    // The first buddies join before the Buddy tab opens.
    const auto* tabs = World::Get().Find<NavBarManager>(Among::All);
    // Without a navigation bar in the world, the tab counts as not yet open.
    deckHintText->SetText(tabs && tabs->IsTabEnabled(MenuTab::Buddy)
                              ? "Give them a pedestal in your deck, on the Buddy tab, to hire them in battle."
                              : "Once the Buddy tab opens, give them a pedestal in your deck there, to hire them in "
                                "battle.");
    popup->SetActive(true);
    LightUp();
    Reveal();

    // Drops the delayed call of an earlier showing, which would otherwise bring the button back
    // too soon.
    KillTweens();
    acceptButton->Object().SetActive(false);
    Tween::DelayedCall(*this, kAcceptDelay, [this] { acceptButton->Object().SetActive(true); });
}

void NewHeroUnlockPopUp::LightUp() {
    Breathe(*bgGlow);
    GrowIn(bgGlow->Object(), 0.5f);
    bgParticle->StopAndClear();
    bgParticle->Play();
    Tween::Scale(Object(), 1, 0.25f).With(Ease::OutCubic);
    GrowIn(*bgPanel, 0.25f).With(Ease::OutBack);
    FadeIn(*whiteGlow).After(0.5f);
    GrowIn(whiteGlow->Object(), 0.5f).After(0.5f);
}

void NewHeroUnlockPopUp::Reveal() {
    FadeIn(*newHeroUnlockedText).After(0.25f);
    GrowIn(heroNameText->Object(), 0.25f).With(Ease::OutBack).After(0.35f);
    GrowIn(heroRawImage->Object(), 0.25f).With(Ease::OutCubic).After(0.4f);
    // An old colour tween would go on overwriting the black set next.
    heroRawImage->KillTweens();
    heroRawImage->color = Rgb(0x000000);
    // Waits half a second and fades for another half, so full colour is reached after one second.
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
    // The remainder keeps the angle from growing without end: -359.5 less 0.9 wraps to about -0.4.
    glow.SetAngle(std::fmod(glow.Angle() - rotationSpeed * Time().delta, 360.f));
}

}  // namespace Brindlecove::UI
