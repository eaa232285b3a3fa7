/*
 * Builds the picture in one reused list, field first, so that the canvases lie over it.
 */
#include "engine/ui/Stage.h"

#include "engine/render/Field.h"
#include "engine/ui/Interface.h"

namespace Brindlecove::Engine {

const DrawList& Stage::Draw() {
    list.Begin(World::Get().screen.size);
    Field::Get().Draw(list);
    Interface::Get().Draw(list);
    return list;
}

}  // namespace Brindlecove::Engine
