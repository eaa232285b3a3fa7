#pragma once

#include "engine/render/DrawList.h"

namespace Brindlecove::App {

/// Dresses what the game leaves of a window of another shape: a patterned wall, and a lacquered frame round the game.
void DrawSurround(Engine::DrawList& list, Engine::Vec2 windowSize, const Engine::Rect& game);

}  // namespace Brindlecove::App
