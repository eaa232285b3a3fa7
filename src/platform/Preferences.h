#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Files.h"
#include "platform/LogFile.h"

namespace Brindlecove::Platform {

/// Small things that this device remembers by name, such as the tutorial's phase and the day of the last free gift.
/// A value that is absent or of another kind reads as the fallback. The file is written beside the game, so that no
/// frame waits for the disk; changes reach it by the end of the frame after the one they were saved in.
class Preferences {
public:
    /// A damaged file is set aside. One that cannot be read is left alone, and this run's changes are not kept.
    Preferences(std::filesystem::path path, Files files, LogFile& log);
    ~Preferences() {  // NOLINT(bugprone-exception-escape): only running out of memory throws.
        Save();
        Settle();
    }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, static_cast<double>(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Starts writing the file, if anything has changed, once the write before it is over.
    void Save();
    /// Once a frame: what was saved in an earlier frame is on the disk by now, and what has changed since is saved.
    void SaveEachFrame();
    /// Whether changes are not reaching the file.
    bool IsFailing() const { return failing || !writable; }

private:
    using Value = std::variant<double, std::string>;

    void Load();
    /// Waits for the write under way, and takes note of how it went.
    void Settle();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path path;
    Files files;
    LogFile& log;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool failing = false;
    bool writable = true;
    std::future<FileResult> writing;
    bool writingSinceEarlierFrame = false;
};

}  // namespace Brindlecove::Platform
