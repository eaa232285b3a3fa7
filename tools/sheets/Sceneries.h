#pragma once

#include <filesystem>

#include "data/StageConfig.h"
#include "engine/Engine.h"
#include "engine/window/Display.h"

namespace Brindlecove::Sheets {

/// Draws a stage's landscape as the game composes it, with the hero, two of its enemies and a camp.
void DrawScenery(Display& display, const Data::StageData& stage, const std::filesystem::path& file);

}  // namespace Brindlecove::Sheets
