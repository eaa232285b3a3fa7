#pragma once

#include <filesystem>
#include <vector>

namespace Brindlecove::Atlas {

/// Packs the pictures of the cutouts onto their pages, writes `<page>.png` and `atlas.json`, and prints what they
/// cost in texture memory.
void Pack(const std::vector<std::filesystem::path>& cutoutFiles, const std::filesystem::path& folder);

}  // namespace Brindlecove::Atlas
