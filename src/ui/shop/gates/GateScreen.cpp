/*
 * Draws a gate's level and progress and keeps one reveal at a time: starting another, or disabling
 * the screen, stops the running routine and hides its popup.
 */
#include "ui/shop/gates/GateScreen.h"

#include "managers/ShopManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void GateScreen::OnEnabled() {
    Managers::ShopManager::Instance().NotEnoughGemsSummon.Listen(*this, &GateScreen::HandleNotEnoughGems);
}

void GateScreen::UpdateGateUI(int level, int summonCount) {
    const int needed = gateConfig.SummonsNeededAt(level);
    levelText->SetText(LevelText(level));
    progressText->SetText(fmt::format("{}/{}", summonCount, needed));

    // A level that needs nothing shows a full bar instead of dividing by zero; 30 of 40 gives
    // 0.75.
    const float progress = needed < 1 ? 1 : static_cast<float>(summonCount) / static_cast<float>(needed);
    progressBar->KillTweens();
    Tween::Field(*progressBar, progressBar->fill, glm::clamp(progress, 0.f, 1.f), 0.5f);
}

void GateScreen::BeginReveal(GateReveal& popup, Routine show) {
    // Has to precede Start, since it stops this screen's routines.
    EndReveal();
    reveal = popup;
    Start(std::move(show));
}

void GateScreen::EndReveal() {
    StopRoutines();
    if (reveal) reveal->Hide();
}

}  // namespace Brindlecove::UI
