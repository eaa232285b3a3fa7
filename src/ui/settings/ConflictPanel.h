#pragma once

#include "data/BuddyData.h"
#include "data/BuddyGameplayData.h"
#include "data/CurrencyData.h"
#include "data/HeroData.h"
#include "engine/ui/Widgets.h"
#include "ui/settings/SideScroll.h"

namespace Brindlecove::UI {

/// What one side of a conflict holds. A record is missing when the cloud has no copy of it.
struct ConflictSide {
    const Data::CurrencyData* currency = nullptr;
    const Data::BuddyGameplayData* run = nullptr;
    const Data::HeroData* hero = nullptr;
    const Data::BuddyData* buddies = nullptr;
};

/// One side of a conflict, as much of it as a player needs to know which it is: the stage reached, the coins and the
/// rarer balances, and on two tabs the levels of the equipment and of the buddies.
class ConflictPanel : public Component {
public:
    static constexpr int kEquipmentTab = 0, kBuddyTab = 1;

    Ref<Label> stage, coins, gems, keys, adTokens;
    Ref<SceneObject> rootItemEquipment, rootItemBuddies, btnPrev, btnNext;
    Ref<SideScroll> scroll;
    /// An image with the children "Icon" and "Level".
    Template itemTemplate;
    Sprite tabActive, tabInactive;
    /// By tab. A notice marks a tab on which the two sides differ.
    std::array<Ref<Image>, 2> tabButtons, notices;
    /// What a side shows of its profile, and what it says instead when that cannot be read.
    std::vector<Ref<SceneObject>> details;
    Ref<SceneObject> unreadableNote;
    Ref<Button> keep;

    /// Shows `side` as briefly as tells it from `other`: an amount or a run that reads the same on both in short, but
    /// differs, is shown in full.
    void ApplyData(const ConflictSide& side, const ConflictSide& other, bool buddyConflict, bool heroConflict);
    static int GetCurrencyValue(const Data::CurrencyData* currency, InventoryKey key) {
        return currency ? currency->GetBalance(key) : 0;
    }
    /// Only this device's side can mend a cloud copy that cannot be read.
    void ShowUnreadable(bool unreadable);
    void SetTabIndex(int index);
    void PressScroll(bool next) { scroll->SetPosition(scroll->Position() + (next ? 0.2f : -0.2f)); }

private:
    void ListEquipment(const Data::HeroData& hero);
    void ListBuddies(const Data::BuddyData& buddies);
    SceneObject& AddItem(SceneObject& list, Sprite icon, int level) const;
    void RefreshTab();

    int tabIndex = kEquipmentTab;
};

}  // namespace Brindlecove::UI
