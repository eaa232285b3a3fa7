#pragma once

#include <filesystem>
#include <string>

namespace Brindlecove::Atlas {

/// Draws the built sprites whose names start with `prefix` onto one picture, each with its name and a dot on its
/// pivot, at `scale` pixels to an art unit.
void Preview(const std::filesystem::path& folder, const std::string& prefix, double scale,
             const std::filesystem::path& output);

}  // namespace Brindlecove::Atlas
