#pragma once

#include "persistence/ProfileLink.h"

namespace Brindlecove::App {

/// The profile as the cloud sync mirrors it: the six domains that leave the device, in the order in which they are
/// compared, and who is told of a sign-in and of a profile taken over.
Persistence::ProfileLink CloudLink();

}  // namespace Brindlecove::App
