/*
 * Builds the evolutions' dialog: a row of buddy sockets, a row of evolution sockets and, below
 * them, the details of the selected one. DialogPopup makes the EvolutionPanel and its panel
 * together, and BuildEvo stores the labels and slots in that viewer. A press on a socket in a row
 * reaches the viewer as the socket's index.
 */
#include "scenes/Scenes.h"
#include "scenes/kit/DialogPopup.h"
#include "ui/evolution/EvolutionPanel.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using UI::EvolutionPanel;

/// A hollow in the parchment, and the framed picture that may fill it.
EvolutionPanel::Slot Socket(SceneObject& object, Sprite frame, Sprite watermark) {
    Plate(object, "ui/panel-inset");
    // The margin is a quarter of the width, so a socket 390 wide has a watermark 195 across. It
    // lies under the frame added next, and shows when that is hidden.
    Picture(object, watermark, Place::Fill(object.GetPlace().size.x / 4)).SetAlpha(0.25f);
    EvolutionPanel::Slot slot;
    slot.equip = Plate(object, frame).Object();
    slot.icon = Picture(*slot.equip, {}, Place::Fill(object.GetPlace().size.x / 9));
    return slot;
}

/// A row of sockets that tell the viewer which of them was pressed.
std::vector<EvolutionPanel::Slot> SocketRow(EvolutionPanel& viewer, SceneObject& row, const char* name, int count,
                                            Sprite frame, Sprite watermark, void (EvolutionPanel::*press)(int)) {
    std::vector<EvolutionPanel::Slot> slots;
    for (int i = 0; i < count; ++i) {
        Button& button = Pressable(row, fmt::format("{}{}", name, i), Place::Sized(Vec2{row.GetPlace().size.y}));
        button.showsState = false;
        button.OnClick.Subscribe(viewer, [&viewer, press, i] { (viewer.*press)(i); });
        // The reference holds only until the next emplace_back, which may move the slots, so each
        // slot is finished within its own turn.
        EvolutionPanel::Slot& slot = slots.emplace_back(Socket(button.Object(), frame, watermark));
        slot.button = button;
        slot.highlight = Plate(button.Object(), "ui/highlight", Place::Fill(-36), Palette::kLacquer).Object();
    }
    return slots;
}

}  // namespace

void BuildEvo(SceneObject& root) {
    auto [viewer, popup] =
        DialogPopup<EvolutionPanel>(root, "Evolutions", "Evolutions", {1740, 2240}, &EvolutionPanel::ClosePanel);
    SceneObject& panel = popup.panel;

    viewer.buddySlots =
        SocketRow(viewer, Row(panel, Place::TopBand(270, 390), 80).Object(), "Evolutions.Buddy",
                  EvolutionPanel::kMaxBuddySlots, "ui/frame-2", "icon/tab-buddy", &EvolutionPanel::PressBuddySlot);
    viewer.buddyName = Named("Evolutions.Name", Ink(panel, "", Place::TopBand(700, 160, 100), 124));
    Picture(panel, "ui/divider", Place::Top({0, 870}, {1300, 78}));
    viewer.evoSlots =
        SocketRow(viewer, Row(panel, Place::TopBand(1010, 320), 66).Object(), "Evolutions.Slot",
                  EvolutionPanel::kMaxEvoChoices, "ui/frame-3", "icon/evolve", &EvolutionPanel::PressEvoSlot);

    SceneObject& detail = Plate(panel, "ui/panel-navy", Place::BottomBand(140, 660, 130)).Object();
    // Made by Socket alone, so this one gets no button and no highlight.
    viewer.selectedEvoSlot =
        Socket(Group(detail, "Selected", Place::Left({70, 0}, {460, 460})), "ui/frame-3", "icon/evolve");
    // The left margin of 590 clears the selected socket, which ends at 70 + 460 = 530, and leaves
    // a gap of 60.
    viewer.evoName = Text(detail, "", Place::Fill(590, 90, 50, 440), 96, kAlignLeft);
    viewer.evoName->color = Palette::kGold;
    viewer.evoDesc =
        Named("Evolutions.Description", Wrapped(Text(detail, "", Place::Fill(590, 240, 50, 60), 76, kAlignTopLeft)));
}

}  // namespace Brindlecove::Scenes
