#pragma once

#include "engine/Engine.h"

/// The screens of the services. They are built under their managers, and so outlive every scene.
namespace Brindlecove::Scenes::Loading {

/// The ad manager with its popups, the house ads and the store's sheet.
void BuildAdServices(SceneObject& object);
/// The analytics manager with the forced-update popup.
void BuildAnalytics(SceneObject& object);
void BuildHouseAds(SceneObject& object);

}  // namespace Brindlecove::Scenes::Loading
