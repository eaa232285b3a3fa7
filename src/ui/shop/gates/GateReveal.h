#pragma once

#include "ui/shop/gates/GateRewardCard.h"

namespace Brindlecove::UI {

/// The ceremony of a summon. The gate shudders and draws in light, the screen flashes white, and the rewards come out
/// one card at a time. Its object covers the whole screen.
class GateReveal : public Component {
public:
    /// The colours of one grade of luck.
    struct AuraColor {
        Color blink, aura, ray, ray2;
    };

    std::vector<Ref<GateRewardCard>> cards;
    /// Holds the cards, and is enlarged when they are few.
    Ref<SceneObject> cardRack;
    Ref<Button> closeButton;
    Ref<Label> closeText;
    Ref<Image> whiteScreen;
    /// The rays hang below the glow, and play with it.
    Ref<ParticleSystem> blinkParticle, glowParticle, subRayParticle, blackHolePrtcl;
    Ref<SceneObject> gateParent, gateGlow, gateSwirl;
    /// Carries the gate. It starts in the middle of the screen, and makes room for the cards under cover of the flash.
    Ref<SceneObject> altar;
    float altarRaisedY = 0;

    void Hide();

protected:
    void Tint(const AuraColor& colors);
    /// Keeps a card's place in the rack, so that the others do not shift when it appears.
    static void Reserve(GateRewardCard& card);
    /// Opens the popup and runs up to the moment when the first card is due.
    Routine PlayAnimation();
    static Routine Deal(Ref<GateRewardCard> card, bool isPrize);
    void OfferClose();

private:
    static Routine PlaySummonAudio();
    void Flash();

    Vec2 gateHome{};
};

}  // namespace Brindlecove::UI
