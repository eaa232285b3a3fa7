#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/Files.h"
#include "platform/LogFile.h"

namespace Brindlecove::Platform {

/// Small things that this device remembers by name, such as the tutorial's phase and the day of the last free gift.
/// A value that is absent or of another kind reads as the fallback. The file is written beside the game, so that no
/// frame waits for the disk, however slow it is: one write at a time, in order, each as soon as the one before is over.
class Preferences {
public:
    /// A damaged file is set aside. One that cannot be read is left alone, and this run's changes are not kept.
    Preferences(std::filesystem::path path, Files files, LogFile& log);
    ~Preferences() { Flush(); }  // NOLINT(bugprone-exception-escape): only running out of memory throws.

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, static_cast<double>(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Starts writing the file if anything has changed and no write is under way; otherwise a later call writes it.
    /// After a failed write, the next waits until `Files::kRetrySeconds` have passed.
    void Save();
    /// Once a frame: lets the time pass, and saves.
    void Update(float realSeconds);
    /// Waits until every change is on the disk, or has failed to get there.
    void Flush() {
        Settle();
        Save();
        Settle();
    }
    /// Whether changes are not reaching the file.
    bool IsFailing() const { return failing || !writable; }

    // A save unit that changes something here, such as a daily gift's mark beside the gift, takes these along with its
    // records, so that a crash leaves both or neither.

    /// While held, changes stay here until `WriteNow`, however often `Save` or `Flush` is asked.
    void Hold(bool hold) { held = hold; }
    /// Whether something is still to be written, and can be.
    bool HasChanges() const { return changed && writable; }
    /// What the file is to hold.
    std::string Text() const;
    /// Takes the values of a text of the file in place of these, to be written.
    void Adopt(const std::string& text);
    /// Writes what has changed, held or not, and waits for it. Whether all is on the disk.
    bool WriteNow() {
        Settle();
        Write();
        Settle();
        return !IsFailing();
    }

private:
    using Value = std::variant<double, std::string>;

    void Load();
    /// Starts writing whatever has changed. A write must not be under way.
    void Write();
    /// Waits for the write under way, and takes note of how it went.
    void Settle();
    void Set(std::string_view key, Value value);
    void Take(const nlohmann::json& object);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path path;
    Files files;
    LogFile& log;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool failing = false;
    bool writable = true;
    bool held = false;
    float secondsToRetry = 0;
    std::future<FileResult> writing;
};

}  // namespace Brindlecove::Platform
