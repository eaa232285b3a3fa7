/*
 * Pays chi for a unit's skill and keeps the button locked while a cover image drains over the
 * skill's animation time. A unit has to be set before PlayDelayImage, which reads that time from
 * it, while ActivateSkill simply returns without one. Enabling the button or giving it a new icon
 * also unlocks it.
 */
#include "gameplay/hud/ButtonSkillBuddies.h"

#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void ButtonSkillBuddies::ActivateSkill() {
    if (isSkillButtonLocked || !player || player->IsSkillActive()) return;
    GameManager& game = GameManager::Instance();
    const float cost = player->CharacterData().chiSkillCost;
    if (game.GetChiAmount() < cost) return;

    // The lock and the payment follow the skill, so a refused buddy skill costs no chi and leaves
    // the button usable.
    if (player->IsHero())
        player->UseSkill();
    else if (!game.UseSkillBuddies(player->Name()))
        return;
    isSkillButtonLocked = true;
    PlayDelayImage();
    game.IncreaseChi(-cost);
}

void ButtonSkillBuddies::PlayDelayImage() {
    // An earlier drain left running would finish first and unlock the button too soon.
    delayImage->KillTweens();
    delayImage->fill = 1;
    Tween::Field(*delayImage, delayImage->fill, 0, player->GetAnimationSkillDuration())
        .With(Ease::Linear)
        .OnComplete([this] { isSkillButtonLocked = false; });
}

void ButtonSkillBuddies::SetPlayer(Players* unit) {
    player = unit;
    SetTextValue("");
}

Players* ButtonSkillBuddies::GetPlayer() const { return player.Get(); }

void ButtonSkillBuddies::SetIconSkill(Sprite icon) {
    skillImage->SetSprite(icon);
    isSkillButtonLocked = false;
}

void ButtonSkillBuddies::SetManaText(float mana) {
    const bool passive = mana == 0;
    manaText->SetText(passive ? "Passive" : fmt::format("{}", mana));
    manaText->style.size = passive ? 80 : 100;
    manaText->style.align.x = passive ? 0.5f : 0.7f;
    chiIcon->SetActive(!passive);
}

void ButtonSkillBuddies::SetButtonInteractable(bool isInteractable, const Data::CharacterDataSO* characterDataSO) {
    button->interactable = isInteractable;
    if (!characterDataSO) return;
    // Here the name decides what is passive, while SetManaText goes by a cost of zero.
    const bool passive = characterDataSO->characterStats.characterName == "Dog";
    if (passive) button->interactable = false;
    // A passive skill is always at work, so its button is never dimmed.
    button->showsState = !passive;
    overlay->Object().SetActive(passive);
    skillImage->SetSprite(isInteractable || passive ? characterDataSO->skillIcon : characterDataSO->skillIconDisable);
}

}  // namespace Brindlecove::Gameplay
