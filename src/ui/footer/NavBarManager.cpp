/*
 * Shares the row's width among the tab buttons and moves the selection between them. The buttons
 * are gathered at creation and sized on the first frame, and one that is inactive when they are
 * gathered stays outside the row. SelectTab updates the buttons and the stored tab before it tells
 * the listeners, so they can already read the new state.
 */
#include "ui/footer/NavBarManager.h"

#include "core/Logger.h"
#include "ui/footer/NavButton.h"

namespace Brindlecove::UI {

void NavBarManager::OnCreated() { buttons = Object().GetAllBelow<NavButton>(Among::Active); }

void NavBarManager::OnFirstFrame() {
    const Layout& row = *Object().Get<Layout>();
    const float others = static_cast<float>(buttons.size()) - 1;
    // Solves for the width at which one active button and the normal ones fill the row. With a
    // width of 900, four buttons, spacing 10, padding 15 and scale 1.2, it is (900 - 30 - 30) /
    // 4.2 = 200, and the active one takes 240.
    const float normal = (Object().Size().x - row.spacing * others - 2 * row.padding) / (activeScale + others);
    for (const auto& button : buttons) {
        button->normalWidth = normal;
        button->activeWidth = normal * activeScale;
        button->Object().SetSize({normal, button->Object().Size().y});
    }
}

void NavBarManager::SelectTab(MenuTab tab, bool fromButton) {
    // Choosing the current tab again raises no event; InvokeOnTapSelectedManual does that.
    if (tab == currentMenuTab) return;
    // There is no current button before the first selection.
    if (currentButton) currentButton->SetActive(false, fromButton);
    NavButton* button = FindButton(tab);
    if (!button) return;

    button->SetActive(true, fromButton);
    currentButton = button;
    currentMenuTab = tab;
    OnTabSelected(tab);
}

void NavBarManager::SetEnableSpecificTab(MenuTab tab, bool isEnabled) {
    if (NavButton* button = FindButton(tab)) button->SetEnabled(isEnabled);
}

bool NavBarManager::IsTabEnabled(MenuTab tab) const {
    const NavButton* button = FindButton(tab);
    // A tab without a button counts as disabled.
    return button && button->buttonComponent->interactable;
}

SceneObject* NavBarManager::GetRectButton(MenuTab tab) const {
    const NavButton* button = FindButton(tab);
    return button ? &button->Object() : nullptr;
}

NavButton* NavBarManager::FindButton(MenuTab tab) const {
    for (const auto& button : buttons)
        if (button->tab == tab) return button.Get();
    // Plain queries for a tab without a button also log this, and callers must handle the null.
    Core::Logger::LogWarning("NavBarManager: no button found for tab " + EnumName(tab));
    return nullptr;
}

}  // namespace Brindlecove::UI
