#pragma once

#include "scenes/kit/Kit.h"
#include "ui/footer/MenuGroupController.h"

namespace Brindlecove::Kit {

/// The canvas of a lobby screen, which is active only while its tab is selected. Until the start-up selects the first
/// tab it is active behind the loading screen, so that its components wake with their scene.
inline SceneObject& LobbyScreen(SceneObject& root, std::string name, MenuTab tab, int order = kLobbyScreen) {
    auto& group = root.AddChild(name + "Group").Add<UI::MenuGroupController>();
    group.menuTab = tab;
    group.groupRoot = Sheet(group.Object(), std::move(name), order);
    return *group.groupRoot;
}

}  // namespace Brindlecove::Kit
