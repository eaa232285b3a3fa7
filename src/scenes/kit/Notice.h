#pragma once

#include "scenes/kit/Kit.h"

namespace Brindlecove::Kit {

/// Gives a tab a red dot, named after it, and the controller that decides when it shows.
template <class Controller>
void Notice(SceneObject& tab, Vec2 inset) {
    SceneObject& mark = Badge(tab, inset).Object();
    mark.name = tab.name + "Notice";
    mark.SetActive(false);
    PopsIn(mark);
    tab.Add<Controller>().noticeMark = mark;
}

}  // namespace Brindlecove::Kit
