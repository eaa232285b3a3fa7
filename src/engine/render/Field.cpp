/*
 * Draws the queue through the main camera; without one, neither background nor list is touched.
 */
#include "engine/render/Field.h"

namespace Brindlecove::Engine {

void Field::Draw(DrawList& list) {
    if (const Camera* main = Camera::Main()) {
        list.background = main->background;
        drawables.Draw({list, main->ShakenView()}, true);
    }
}

}  // namespace Brindlecove::Engine
