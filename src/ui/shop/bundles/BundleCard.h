#pragma once

#include <optional>

#include "data/ShopConfig.h"
#include "platform/Preferences.h"
#include "ui/shop/ShopOffer.h"

namespace Brindlecove::UI {

/// An offer that comes in tiers and keeps a calendar of its own, as Unix seconds in the device's preferences.
class BundleCard : public ShopOffer {
protected:
    static constexpr std::int64_t kDay = 86400;

    static Platform::Preferences& Prefs();
    static std::int64_t Now();
    /// Nothing if it is absent, unreadable or beyond any calendar.
    static std::optional<std::int64_t> StoredTime(std::string_view key);
    /// The same for the time of a purchase, which begins a wait. One later than now counts as the first look that saw
    /// it so, until the clock passes it again.
    static std::optional<std::int64_t> StoredPastTime(std::string_view key);
    /// Deletes a purchase time and what was kept beside it.
    static void ForgetTime(std::string_view key);
    /// Writes the preferences at once.
    static void StoreTime(std::string_view key, std::int64_t time);
};

}  // namespace Brindlecove::UI
