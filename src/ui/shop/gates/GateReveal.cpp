/*
 * Plays the stages of a summon, which a subclass strings together. Cards are reserved first, then
 * PlayAnimation runs up to the flash, Deal brings out each card and OfferClose lets the player
 * leave. Hide puts everything back for the next summon.
 */
#include "ui/shop/gates/GateReveal.h"

#include "managers/AudioManager.h"
#include "ui/common/Motions.h"

namespace Brindlecove::UI {
namespace {

void Play(AudioKey sound) { Managers::AudioManager::Instance().PlaySFX(sound); }

}  // namespace

void GateReveal::Tint(const AuraColor& colors) {
    blinkParticle->color = colors.blink;
    glowParticle->color = colors.aura;
    subRayParticle->settings.color = colors.ray;
    subRayParticle->settings.otherColor = colors.ray2;
}

void GateReveal::Reserve(GateRewardCard& card) {
    card.Object().SetScale(0);
    card.Object().SetActive(true);
}

Routine GateReveal::PlayAnimation() {
    // Counts the reserved cards, so Reserve must have run for each of them. One card enlarges the
    // rack to 2.1, two or three to 1.3, and more leave it at 1.
    const auto count = std::ranges::count_if(cards, [](const auto& card) { return card->Object().IsActiveSelf(); });
    cardRack->SetScale(count == 1 ? 2.1f : count <= 3 ? 1.3f : 1);
    Object().SetActive(true);
    blackHolePrtcl->Play();
    Start(PlaySummonAudio());

    // Kept before the shake moves the gate, so that Hide can put it back.
    gateHome = gateParent->LocalPosition();
    Tween::Shake(*gateParent, 20, 5, 10, false);
    Tween::Scale(*gateGlow, 1.2f, 0.5f).Loops(6, Loop::Yoyo);
    Tween::Rotate(*gateSwirl, -360, 0.5f).With(Ease::Linear).Loops(20, Loop::Incremental).OnComplete([this] {
        gateSwirl->SetAngle(0);
        Tween::Rotate(*gateSwirl, -360, 2).With(Ease::Linear).Loops(Tween::kForever);
    });
    // The screen is fully white at 3.8 + 0.25 = 4.05 seconds. The wait below ends at 4.5, so the
    // first card appears while the white is still fading.
    Tween::DelayedCall(*whiteScreen, 3.8f, [this] { Flash(); });
    co_await Seconds(4.5f);
}

Routine GateReveal::PlaySummonAudio() {
    Play(AudioKey::StartSummon);
    Play(AudioKey::ProgressSummon);
    co_await Seconds(3.5f);
    Play(AudioKey::EndSummon);
}

void GateReveal::Flash() {
    Tween::Fade(*whiteScreen, 1, 0.25f).OnComplete([this] {
        blackHolePrtcl->Stop();
        altar->SetLocalPosition({0, altarRaisedY});
        Tween::Fade(*whiteScreen, 0, 1);
    });
}

// The card is taken by value, so the routine keeps its own reference across the wait. That wait is
// half the growth time, which lets the next card start before this one is full size.
Routine GateReveal::Deal(Ref<GateRewardCard> card, bool isPrize) {
    Tween::Scale(card->Object(), 1, 0.5f).With(Ease::OutBack);
    Play(isPrize ? AudioKey::PopUpSummonBig : AudioKey::PopUpSummonSmall);
    co_await Seconds(0.25f);
}

void GateReveal::OfferClose() {
    closeButton->Object().SetActive(true);
    Blink(*closeText);
}

void GateReveal::Hide() {
    // Before the first ceremony `gateHome` is still zero, and restoring it would move the gate.
    if (!Object().IsActiveSelf()) return;
    Object().SetActive(false);
    Object().BeginNewLife();  // Ends every tween of the ceremony.
    closeButton->Object().SetActive(false);
    whiteScreen->SetAlpha(0);
    gateParent->SetLocalPosition(gateHome);
    altar->SetLocalPosition({});
    gateGlow->SetScale(1);
    gateSwirl->SetAngle(0);
    for (const auto& card : cards) card->Object().SetActive(false);
}

}  // namespace Brindlecove::UI
