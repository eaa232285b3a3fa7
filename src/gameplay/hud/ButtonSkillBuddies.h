#pragma once

#include "data/CharacterConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::Gameplay {

class Players;

/// The round button that pays Chi for a skill: the hero's, or that of every fielded buddy of one kind. It is locked
/// while the skill plays. The Dog's cannot be pressed, and shows when his gift is next due.
class ButtonSkillBuddies : public Component {
public:
    Ref<Button> button;
    Ref<Image> skillImage, overlay, delayImage;
    Ref<Label> manaText, effectValueText;
    Ref<SceneObject> chiIcon;

    void ActivateSkill();

    void SetPlayer(Players* unit);
    Players* GetPlayer() const;
    void SetIconSkill(Sprite icon);
    void SetManaText(float mana);
    void SetTextValue(std::string value) { effectValueText->SetText(std::move(value)); }
    void SetOverlayProgress(float progress) { overlay->fill = progress; }
    void SetButtonInteractable(bool isInteractable, const Data::CharacterDataSO* characterDataSO);
    /// The hero's button needs nothing beyond what every button gets.
    void SetButtonInteractableMonkey(bool) {}
    void PlayDelayImage();

    void OnEnabled() override { isSkillButtonLocked = false; }

private:
    Ref<Players> player;
    bool isSkillButtonLocked = false;
};

}  // namespace Brindlecove::Gameplay
