#pragma once

#include "gameplay/hud/UIManager.h"
#include "scenes/kit/Kit.h"

/// The parts of the battle's interface. Each adds itself to a parent and wires itself to the UIManager.
namespace Brindlecove::Scenes {

/// The stage's name, and the buttons beside the field.
void PrepareTop(SceneObject& column, Gameplay::UIManager& ui);
/// The Chi upgrade and the start button, under the cards, whose width they share.
void PrepareBottom(SceneObject& screen, Gameplay::UIManager& ui);

/// Coins, speed, exit, and the way to the goal.
void RunTop(SceneObject& column, Gameplay::UIManager& ui);
/// The Chi bar and the skills that it pays for.
void SkillPanel(SceneObject& column, Gameplay::UIManager& ui);
void SpeedUpOffer(SceneObject& root, Gameplay::UIManager& ui);

void WinPanel(SceneObject& root, Gameplay::UIManager& ui);
void LossPanel(SceneObject& root, Gameplay::UIManager& ui);
/// Hides the field while it is made ready again.
void Curtain(SceneObject& root, Gameplay::UIManager& ui);

struct AdOfferParts {
    Button& button;
    Kit::PriceParts reward;
};
/// A reward for watching an ad, which rests after each press. It starts hidden.
AdOfferParts AdOffer(SceneObject& parent, std::string name, std::string lastPressKey, Sprite icon, const Place& place);

}  // namespace Brindlecove::Scenes
