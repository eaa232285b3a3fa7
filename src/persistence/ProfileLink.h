#pragma once

#include <functional>
#include <string>
#include <vector>

#include "persistence/SyncData.h"

namespace Brindlecove::Persistence {

/// What the cloud sync needs of the profile, whose keepers lie above it. The app hands it over as it starts.
struct ProfileLink {
    /// The domains that are mirrored, in the order in which they are compared. Made anew at every sign-in, which drops
    /// every cloud copy.
    std::function<std::vector<SyncData>()> domains;
    /// The general settings hold the platform's server code, and then the signed-in player's id and access token.
    std::function<void(const std::string& code)> keepServerCode;
    std::function<void(const std::string& playerId, const std::string& accessToken)> keepSignIn;
    /// A profile has just been taken over from the cloud.
    std::function<void()> tookOver;
    /// Starts the screens again, if they stand, so that they show the profile that was taken over.
    std::function<void()> restartScreens;
};

}  // namespace Brindlecove::Persistence
