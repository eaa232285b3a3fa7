#pragma once

#include <filesystem>

#include "data/StageConfig.h"
#include "engine/render/Display.h"

namespace Brindlecove::Sheets {

/// Draws a stage's landscape as the game composes it, with the hero, a buddy, the stage's enemies and its three camps.
void DrawScenery(Display& display, const Data::StageData& stage, const std::filesystem::path& file);

}  // namespace Brindlecove::Sheets
