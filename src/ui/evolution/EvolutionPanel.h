#pragma once

#include <vector>

#include "data/BuddyGameplayData.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"
#include "ui/common/Dialog.h"

namespace Brindlecove::UI {

/// Lets the player look over the evolutions that the fielded buddies have taken. It changes nothing.
class EvolutionPanel : public Dialog {
public:
    static constexpr int kMaxBuddySlots = Data::kFormationSlots, kMaxEvoChoices = 4;

    /// A place for one picture. The large one that shows the selected evolution has no button and no highlight.
    struct Slot {
        Ref<Button> button;
        Ref<SceneObject> highlight;
        /// Holds the icon, and is only shown with one.
        Ref<SceneObject> equip;
        Ref<Image> icon;

        void Show(Sprite picture, bool selected = false) const;
    };

    std::vector<Slot> buddySlots, evoSlots;
    Slot selectedEvoSlot;
    Ref<Label> buddyName, evoName, evoDesc;

    void OpenPanel(bool guardian);
    void PressBuddySlot(int index);
    void PressEvoSlot(int index);
    void ClosePanel() { Hide(); }

private:
    void RefreshViews();

    std::vector<Data::DataBuddyGameplay> currentBuddies;
    int selectedBuddy = 0, selectedEvo = 0;
};

}  // namespace Brindlecove::UI
