#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

class NavButton;

/// The lobby's row of tabs. It owns the selection, and its event is the one way in which the lobby changes screens.
/// Find it with `World::Get().Find<NavBarManager>()`.
class NavBarManager : public Component {
public:
    /// Raised inside SelectTab, once `currentMenuTab` has changed.
    Event<MenuTab> OnTabSelected;
    /// None only until the start-up has made the first selection.
    MenuTab currentMenuTab = MenuTab::None;
    /// How many normal widths the selected button takes.
    float activeScale = 1.2f;

    /// Also selects a locked tab. `fromButton` only decides whether it clicks.
    void SelectTab(MenuTab tab, bool fromButton);
    void SetEnableSpecificTab(MenuTab tab, bool isEnabled);
    bool IsTabEnabled(MenuTab tab) const;
    /// Missing for a tab that has no button.
    SceneObject* GetRectButton(MenuTab tab) const;
    void InvokeOnTapSelectedManual() const { OnTabSelected(currentMenuTab); }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    NavButton* FindButton(MenuTab tab) const;

    std::vector<Ref<NavButton>> buttons;
    Ref<NavButton> currentButton;
};

}  // namespace Brindlecove::UI
