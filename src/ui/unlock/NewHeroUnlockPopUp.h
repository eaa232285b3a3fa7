#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// The fanfare for a buddy who joins the journey: a silhouette steps out of the light and takes on its colours. It can
/// be dismissed once the player has had two seconds to look.
class NewHeroUnlockPopUp : public Component {
public:
    Ref<SceneObject> popup, bgPanel;
    Ref<Image> bgGlow, whiteGlow;
    Ref<ParticleSystem> bgParticle;
    Ref<Label> heroNameText, newHeroUnlockedText;
    /// Where the buddy is taken into the deck.
    Ref<Label> deckHintText;
    /// Draws and tints whichever figure is shown.
    Ref<Drawable> heroRawImage;
    Ref<Button> acceptButton;
    /// One of each for every buddy, in `BuddyId` order.
    std::vector<Ref<SceneObject>> figures, decorations;
    std::vector<Color> heroNameColor;
    /// Of the white glow, in degrees a second.
    float rotationSpeed = 45;
    /// Whom `Show` presents.
    BuddyId id = BuddyId::Pig;

    void ShowPopup(BuddyId buddyId);
    void Show() { ShowPopup(id); }
    void HidePopup();
    SceneObject& PanelNewHeroUnlock() const { return *popup; }

    void OnFrame() override;

private:
    void LightUp();
    void Reveal();
};

}  // namespace Brindlecove::UI
