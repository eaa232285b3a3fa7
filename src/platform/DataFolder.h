#pragma once

#include <filesystem>

#include "platform/Descriptor.h"

namespace Brindlecove::Platform {

/// The folder that holds the player's saves. It is locked for as long as this object lives, so that two games never
/// write over each other; the lock goes with the process, however that ends.
class DataFolder {
public:
    /// An empty path is the user's default folder. Throws when the folder cannot be made or written, or is in use.
    explicit DataFolder(const std::filesystem::path& wanted);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    Descriptor lock;
};

}  // namespace Brindlecove::Platform
