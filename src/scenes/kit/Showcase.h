#pragma once

#include "scenes/kit/Kit.h"
#include "ui/common/CostView.h"
#include "ui/common/Dialog.h"
#include "ui/common/Flourish.h"

namespace Brindlecove::Kit {

// The widgets of the screens on which the hero and the buddies are shown off and made stronger.

/// Canvas units from the top of the screen to where the figures stand, and to the wooden board below them.
inline constexpr float kStageFloor = 1495, kStageHeight = 1900;

/// A backdrop with drifting petals over a wooden board. Answers the content column.
SceneObject& Showcase(SceneObject& sheet, Sprite backdrop);

/// A popup run by a `UI::Dialog` of that kind, with a cross named `<name>.Close`.
template <class T>
std::pair<T&, PopupParts> DialogPopup(SceneObject& parent, const std::string& name, std::string title, Vec2 size) {
    const PopupParts popup = Popup(parent, name, std::move(title), size);
    T& dialog = popup.root.Add<T>();
    CloseButton(popup.panel, name + ".Close").OnClick.Subscribe(dialog, &UI::Dialog::Hide);
    return {dialog, popup};
}

/// Gives a label the name by which scripts read it.
Label& Named(std::string name, Label& label);
/// A bobbing green arrow on its parent's top right corner.
SceneObject& UpgradeArrow(SceneObject& parent);
/// Goes off over the middle of its subject, in a ring of that diameter.
UI::Flourish& Cheer(SceneObject& subject, float diameter);

/// A button with an icon before its caption.
TextButtonParts ActionButton(SceneObject& parent, std::string name, Sprite icon, std::string text, const Place& place,
                             Tone tone);
/// A dark pill with an icon on its left end, a caption and a value. Answers the value.
Label& StatPill(SceneObject& parent, Sprite icon, std::string caption, const Place& place);

struct StatChangeParts {
    Label &caption, &now, &next;
};
/// What a stat is, an arrow, and what the next level makes of it.
StatChangeParts StatChange(SceneObject& parent, const std::string& name, std::string caption, const Place& place);
UI::CostView& Cost(SceneObject& parent, std::string name, const Place& place);

}  // namespace Brindlecove::Kit
