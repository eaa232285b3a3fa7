#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Calendar.h"
#include "platform/CloudStore.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/LogFile.h"
#include "platform/Mailbox.h"
#include "platform/Options.h"
#include "platform/Preferences.h"
#include "platform/RemoteConfig.h"
#include "platform/SignIn.h"
#include "platform/Store.h"

namespace Brindlecove::Platform {

/// Everything that the game asks of the world outside it. The app makes one before its first scene and destroys it
/// after its last; answers that are still on their way are then dropped.
class Services {
    Mailbox mailbox;

public:
    /// Throws, with one line for the player, when the options or the data folder cannot be used.
    explicit Services(const Options& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// The newest one alive. Throws when there is none.
    static Services& Get();

    /// Once a frame: moves a virtual calendar, delivers answers and saves changed preferences.
    void Update(float realSeconds);
    /// Blocks, delivering answers, until `done` holds or the time is up. For when there are no more frames.
    void WaitUntil(const std::function<bool()>& done, Duration timeLimit);

    const DataFolder dataFolder;
    const Files files;
    LogFile log;
    Calendar calendar;
    Preferences preferences;
    Device device;
    CloudStore cloud;
    SignIn signIn;
    RemoteConfig remoteConfig;
    Analytics analytics;
    Ads ads;
    Store store;
};

}  // namespace Brindlecove::Platform
