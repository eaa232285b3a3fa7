#pragma once

#include "Cutout.h"

namespace Brindlecove::Atlas {

/// Draws each character that the game writes twice in white, plain and grown by an outline. They go on the main
/// page, so that text and pictures share a batch. Measures are in ems from the pen, y up.
Cutout BakeFont(const std::filesystem::path& file);

}  // namespace Brindlecove::Atlas
