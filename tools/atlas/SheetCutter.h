#pragma once

#include "Cutout.h"

namespace Brindlecove::Atlas {

/// Draws every sprite of a sheet, in each of its variants. An error names the sheet and the sprite at fault.
Cutout CutSheet(const std::filesystem::path& file, const std::filesystem::path& sharedFile);

}  // namespace Brindlecove::Atlas
