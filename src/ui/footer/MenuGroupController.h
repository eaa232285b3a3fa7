#pragma once

#include "ui/footer/NavBarManager.h"

namespace Brindlecove::UI {

/// Shows a group of the lobby only while its tab is selected. It must sit outside the group, to hear the next change.
class MenuGroupController : public Component {
public:
    MenuTab menuTab = MenuTab::None;
    Ref<SceneObject> groupRoot;

    void HandleTabSelected(MenuTab tab) {
        if (groupRoot) groupRoot->SetActive(tab == menuTab);
    }

    void OnEnabled() override {
        if (auto* bar = World::Get().Find<NavBarManager>())
            bar->OnTabSelected.Listen(*this, &MenuGroupController::HandleTabSelected);
    }
};

}  // namespace Brindlecove::UI
