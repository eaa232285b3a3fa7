#pragma once

#include "ui/footer/NavBarManager.h"
#include "ui/header/LobbyHeader.h"

/// The pieces of the footer's scene, which frames every screen of the lobby.
namespace Brindlecove::Scenes::Footer {

UI::LobbyHeader& BuildHeader(SceneObject& root);
/// The reward popup, and the icons that fly from it to the header or to a tab.
void BuildRewards(SceneObject& root, const UI::LobbyHeader& header, SceneObject& tabBar);

}  // namespace Brindlecove::Scenes::Footer
