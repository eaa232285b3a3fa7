#pragma once

#include <string>
#include <string_view>

namespace Brindlecove::Platform {

class Preferences;

/// The game's version, such as "1.0.0".
std::string_view AppVersion();

/// The machine that the game runs on: its identity, its connection, its clipboard and its browser.
class Device {
public:
    /// With nobody at the screen (`unattended`), copied texts and opened links are only remembered.
    Device(Preferences& preferences, bool reachable, bool unattended)
        : preferences(preferences), reachable(reachable), unattended(unattended) {}

    std::string UniqueId();

    bool IsReachable() const { return reachable; }
    void SetReachable(bool value) { reachable = value; }

    void CopyToClipboard(std::string text);
    const std::string& LastCopied() const { return lastCopied; }
    void OpenUrl(std::string url);
    const std::string& LastOpenedUrl() const { return lastOpenedUrl; }

private:
    Preferences& preferences;
    bool reachable;
    bool unattended;
    std::string lastCopied;
    std::string lastOpenedUrl;
};

}  // namespace Brindlecove::Platform
