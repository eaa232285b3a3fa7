/*
 * Rebuilds one frame's draw list, the field first and the interface after it, which is drawn even
 * when there is no main camera.
 */
#include "engine/render/Stage.h"

#include "engine/ui/Interface.h"

namespace Brindlecove::Engine {

const DrawList& Stage::Draw() {
    list.Begin(World::Get().screen.size);
    if (const Camera* main = Camera::Main()) {
        list.background = main->background;
        field.Draw({list, main->ShakenView()}, true);
    }
    Interface::Get().Draw(list);
    return list;
}

}  // namespace Brindlecove::Engine
