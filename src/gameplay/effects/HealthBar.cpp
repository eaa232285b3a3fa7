#include "gameplay/effects/HealthBar.h"

#include "core/Rounding.h"
#include "core/TextFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brindlecove::Gameplay {

// The text drops the fraction, so 0.7 health reads as 0 while the bar still shows a sliver.
void HealthBar::SetHealth(float health, float maxHealth, HitableObject& hitableObject) {
    owner = hitableObject;
    healthBar->color = hitableObject.side == Side::Enemy ? enemyColor : playerColor;
    healthBar->fill = health / maxHealth;
    if (textHealth) textHealth->SetText(Core::TextFormatter::FormatNumber(Core::TruncateToInt(health), 4));
}

// Clears the owner and refills the bar, so that its next use starts with neither left over.
void HealthBar::OnDisabled() {
    ClearOwner();
    healthBar->fill = 1;
}

}  // namespace Brindlecove::Gameplay
