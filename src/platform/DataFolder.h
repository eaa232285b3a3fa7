#pragma once

#include <filesystem>
#include <string>

#include "platform/Descriptor.h"

namespace Brindlecove::Platform {

/// The folder that holds the player's saves. It is locked for as long as this object lives, so that two games never
/// write over each other; the lock goes with the process, however that ends. A folder that cannot be written is
/// played all the same: every save to it fails, and the save notice says so.
class DataFolder {
public:
    /// An empty path is the user's default folder. Throws when the folder cannot be made, or can be written but not
    /// locked, or is in use.
    explicit DataFolder(const std::filesystem::path& wanted);

    const std::filesystem::path& Path() const { return path; }
    /// What stood in the lock's place and was moved aside, for the log. Empty when nothing was in the way.
    const std::string& MovedAside() const { return movedAside; }

private:
    std::filesystem::path path;
    std::string movedAside;
    Descriptor lock;
};

}  // namespace Brindlecove::Platform
