#pragma once

#include "scenes/kit/Kit.h"
#include "ui/shop/NotEnoughGemPopUp.h"

namespace Brindlecove::UI {
class BuddiesPackCard;
class Dialog;
class EquipmentBundleCard;
class GateChancePopup;
class GateRewardsPopup;
class MegaBundleCard;
class ResourceGateChancePopup;
class ResourceGateRewardsPopup;
}  // namespace Brindlecove::UI

/// The pieces of the shop, two of which stand on other screens.
namespace Brindlecove::Scenes::Shop {

/// Of everything on a page, and between two things on it.
inline constexpr float kWidth = 1820, kGap = 40;

// Cards.cpp

void FillPacksPage(SceneObject& page, Managers::ShopTabManager& tabs, UI::NotEnoughGemPopUp& notEnoughGems);
void FillGemsPage(SceneObject& page);
/// For the buddy screen's popup. It is best 1500 by 620.
UI::BuddiesPackCard& BuddyPackCard(SceneObject& parent, std::string name, const Place& place, UI::Dialog& popup);

// Gates.cpp, Odds.cpp, Reveals.cpp. A gate stands on a page, and its popups on the screen.

struct GateLook {
    /// The first half of its controls' names.
    std::string screen;
    std::string title, blurb;
    Sprite arch, swirl, ribbon;
    Color light, night;
};

struct PortalParts {
    SceneObject &object, &glow, &swirl;
};
/// The arch with the swirl in its opening, which is the origin.
PortalParts Portal(SceneObject& parent, const GateLook& look, Vec2 at, float scale);

void EquipmentGate(SceneObject& page, SceneObject& screen, UI::NotEnoughGemPopUp& notEnoughGems);
void ResourceGate(SceneObject& page, SceneObject& screen, UI::NotEnoughGemPopUp& notEnoughGems);
UI::GateChancePopup& EquipmentOdds(SceneObject& screen);
UI::ResourceGateChancePopup& ResourceOdds(SceneObject& screen);
UI::GateRewardsPopup& EquipmentReveal(SceneObject& screen, const GateLook& look);
UI::ResourceGateRewardsPopup& ResourceReveal(SceneObject& screen, const GateLook& look);

// Bundles.cpp

/// The popup, on a canvas of its own so that it can open over any tab.
UI::EquipmentBundleCard& EquipmentBundle(SceneObject& root);
void EquipmentBundleBanner(SceneObject& page, UI::EquipmentBundleCard& card);
/// For the battle's prepare panel, 360 by 400. What it answers may be shown and hidden, whatever is on offer.
SceneObject& EquipmentBundleShortcut(SceneObject& parent, const Place& place);
UI::MegaBundleCard& MegaBundle(SceneObject& page);

}  // namespace Brindlecove::Scenes::Shop
