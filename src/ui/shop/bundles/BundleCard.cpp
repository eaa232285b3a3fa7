#include "ui/shop/bundles/BundleCard.h"

#include "core/TimeUtil.h"
#include "platform/Services.h"

namespace Brindlecove::UI {

Platform::Preferences& BundleCard::Prefs() { return Platform::Services::Get().preferences; }

std::int64_t BundleCard::Now() { return Platform::Services::Get().calendar.UnixSeconds(); }

std::optional<std::int64_t> BundleCard::StoredTime(std::string_view key) {
    // Bounds the value so that adding some days to it cannot overflow; a negative one is refused
    // too.
    constexpr std::int64_t kYear10000 = 253'402'300'800;
    const auto time = Core::TimeUtil::ParseUnixSeconds(Prefs().GetString(key));
    return time && *time >= 0 && *time < kYear10000 ? time : std::nullopt;
}

std::optional<std::int64_t> BundleCard::StoredPastTime(std::string_view key) {
    const auto time = StoredTime(key);
    if (!time) return time;
    return Core::TimeUtil::WithinReach(*time, Now(), Core::TimeUtil::StandInKey(key));
}

void BundleCard::ForgetTime(std::string_view key) {
    Prefs().DeleteKey(key);
    Prefs().DeleteKey(Core::TimeUtil::StandInKey(key));
    Prefs().Save();
}

void BundleCard::StoreTime(std::string_view key, std::int64_t time) {
    Prefs().SetString(key, std::to_string(time));
    Prefs().Save();
}

}  // namespace Brindlecove::UI
