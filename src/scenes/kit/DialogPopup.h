#pragma once

#include "scenes/kit/ButtonSound.h"
#include "ui/common/Dialog.h"

namespace Brindlecove::Kit {

/// A popup run by a `UI::Dialog` of that kind, with a cross named `<name>.Close`.
template <class T>
std::pair<T&, PopupParts> DialogPopup(SceneObject& parent, const std::string& name, std::string title, Vec2 size,
                                      std::type_identity_t<void (T::*)()> close = &T::Hide) {
    const PopupParts popup = Popup(parent, name, std::move(title), size);
    T& dialog = popup.root.Add<T>();
    CloseButton(popup.panel, name + ".Close").OnClick.Subscribe(dialog, close);
    return {dialog, popup};
}

/// For a button that opens a popup.
inline Button& Chimes(Button& button) { return WithSound(button, AudioKey::PopUpPositive); }

}  // namespace Brindlecove::Kit
