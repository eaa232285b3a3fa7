#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlecove::Engine {

/// A built sound, by name: `AudioClip("hit")`. Cheap to copy and compare, and it holds no samples. The default is no
/// sound.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws with the name when there is no such sound.
    explicit AudioClip(const std::string& name);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Name() const { return file ? std::string_view(file->name) : ""; }
    std::filesystem::path Path() const;
    /// In seconds. The file is first opened for this.
    double Length() const;

private:
    struct File {
        std::string name;
        std::optional<double> length;
    };

    File* file = nullptr;
};

}  // namespace Brindlecove::Engine
