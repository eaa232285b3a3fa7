/*
 * Gives a test a folder of its own under the system's temporary directory, which is removed when
 * the object goes. Read, Write and the slash operator append the names they are given to its path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace Brindlecove::Testing {

/// An empty folder for one test, removed afterwards with all that is in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brindlecove-XXXXXX";
        // mkdtemp replaces the six X's in place, so name holds the real path only after this call.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path = name;
    }
    // A copy's destructor would remove the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code form reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    /// Empty for a file that is not there.
    std::string Read(const std::filesystem::path& name) const { return Platform::Files::Read(path / name).text; }
    void Write(const std::filesystem::path& name, std::string_view text) const {
        const Platform::FileResult result = Platform::Files(false).Write(path / name, text);
        if (result.Failed()) throw std::runtime_error(result.error);
    }

private:
    std::filesystem::path path;
};

}  // namespace Brindlecove::Testing
