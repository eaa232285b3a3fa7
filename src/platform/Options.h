#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Calendar.h"

namespace Brindlecove::Platform {

/// Where the services keep things, and as whom.
struct Options {
    /// Empty for `$XDG_DATA_HOME/brindlecove`.
    std::filesystem::path dataDir;
    /// A folder or the URL of a WebDAV collection; empty for the folder `cloud` in the data folder.
    std::string cloud;
    /// The platform account; empty to play anonymously.
    std::string account;
    bool offline = false;

    /// Time passes only through `Services::Update`, and the desktop's clipboard and browser are left alone.
    bool virtualClock = false;
    /// Where the calendar starts, in place of the present. It implies a virtual clock.
    std::optional<LocalTime> startTime;

    /// Whether a write waits for the disk.
    bool flushWrites = true;
    /// Whether warnings and errors go to stderr as well as to the log.
    bool echoLog = true;
    /// Seconds after which a request to the cloud has failed.
    float requestTimeLimit = 5;

    /// Itself, when nothing in it would be quietly taken for something else. Throws with one line for the player.
    const Options& Checked() const;
};

}  // namespace Brindlecove::Platform
