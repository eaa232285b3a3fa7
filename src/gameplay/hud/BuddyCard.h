#pragma once

#include <string_view>
#include <vector>

#include "data/CharacterConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::Persistence {
class SaveUnit;
}

namespace Brindlecove::Gameplay {

class LevelBoxIndicator;
class OptionBuddy;
class Players;

/// The card of one formation slot. On it the player hires a buddy from the deck, buys it attack and health, and sends
/// it home for all that it cost. The levels live on the buddy; the card only sells and shows them.
class BuddyCard : public Component {
public:
    /// Its place among the cards of its mode, which is also its formation slot.
    int indexCard = 0;
    bool guardianMode = false;
    InventoryKey coinKey = InventoryKey::Coins;
    /// Where the evolution choice opens. Without one it stays where it was.
    Ref<SceneObject> parentAbilityCanvas;

    // Empty, choosing, holding a buddy, and mourning one
    Ref<Button> plusButton, removeButton, upgradeAttackButton, upgradeHpButton;
    Ref<SceneObject> xIcon, selectBuddyPanel, mainCardPanel, fallenPanel;
    /// What invites a touch on the empty card, and where the plus button goes to be out of the hire list's way.
    Ref<SceneObject> emptyHint;
    Place crossPlace;
    std::vector<Ref<OptionBuddy>> optionBuddies;

    // Attack
    Ref<Image> cardImage, weaponImage, allBackground;
    std::vector<Ref<LevelBoxIndicator>> levelBoxIndicator;
    Ref<SceneObject> normalPanel, evoPanel, coinAtkCost, panelMaxSign;
    Ref<Label> textLevelAtk, textDamageValue, textCostAtk, textCurrentLevel, textNextLevel, textCostEvo;
    Sprite evoBackgroundSprite, maxBackgroundSprite, normlBackgroundSprite, disableBackgroundSprite;

    // Health
    Ref<Image> levelUpHp;
    Ref<SceneObject> coinHpCost;
    Ref<Label> textLevelHp, textHpValue, textCostHp;
    Sprite maxBackgroundSpriteHp, disableBackgroundSpriteHp;

    /// The price of the attack level after `level`.
    static float GetCostAtkBuddy(std::string_view buddyName, int level);
    /// The price of reaching health `level`.
    static float GetCostHpBuddy(std::string_view buddyName, int level);

    void PlusButton();
    void OnClickAddBuddy(int indexBuddy);
    void UpgradeAttackBuddy();
    void UpgradeHealthBuddy();
    void RemoveButton();

    /// None while the card is empty, or its buddy has fallen.
    Players* GetCurrentBuddy() const;
    /// Shows a buddy that is already on the field. Nothing is charged.
    void SetCurrentBuddy(Players* buddy);
    /// Back to the plus, and saves the formation. The card of a fallen buddy is kept for it.
    void CloseSelectBuddy();
    /// Takes the buddy off the field. Nothing is refunded or saved.
    void ResetState();

    void UpdateDisplayLevel();
    void ShowDisplayLevelHealthBuddy();

    void OnEnabled() override;
    void OnFrame() override;

private:
    enum class Face { Empty, Choosing, Holding };

    void Show(Face face);
    void SetCurrentBuddyNull();
    void Dismiss();
    static void PartyChanged();
    bool HasFallen() const;
    bool CanAfford(float price) const;
    bool Pay(float price, const Persistence::SaveUnit& purchase) const;
    void Refund(const Players& buddy) const;
    void LeveledUp(Players& buddy, std::string text, Color color);

    void UpdateHireList();
    void UpdateAttackArea(Players& buddy);
    void UpdateHealthArea(Players& buddy);
    void LightBoxes(int count);

    Ref<Players> currentBuddy;
    /// Ends when the buddy leaves the field, after which the pool may hand its figure to someone else.
    Lifetime::Token fielded;
};

}  // namespace Brindlecove::Gameplay
