/*
 * Keeps an ad button closed for a while after a press by comparing the stored time of that press
 * with the calendar. The press is read back on the first frame, and CheckCooldown derives the
 * label, the button and the panels from it. While isCooldown holds, OnFrame repeats that check
 * until the wait has run out.
 */
#include "gameplay/hud/TimerButtonAds.h"

#include "core/TimeUtil.h"
#include "platform/Services.h"

namespace Brindlecove::Gameplay {
namespace {

using namespace std::chrono;
using Platform::Services;

/// A press is stored as ten-millionths of a second since the start of year 1.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr sys_days kYearOne = year{1} / January / 1, kYearTenThousand = year{10'000} / January / 1;

}  // namespace

void TimerButtonAds::OnFirstFrame() {
    const auto ticks = Core::TimeUtil::ParseUnixSeconds(Services::Get().preferences.GetString(LastPressKey));
    // Text that does not parse, negative ticks and dates from year 10000 on are passed over. The
    // press time then keeps its default, the start of 1970, which is long past the wait.
    if (ticks && *ticks >= 0 && Ticks(*ticks) < kYearTenThousand - kYearOne)
        lastPressTime = kYearOne + floor<milliseconds>(Ticks(*ticks));
    const Platform::UtcTime now = Services::Get().calendar.UtcNow();
    using namespace Core::TimeUtil;
    const std::int64_t counted =
        WithinReach(ToUnixSeconds(lastPressTime), ToUnixSeconds(now), StandInKey(LastPressKey));
    if (lastPressTime > now) lastPressTime = sys_seconds(seconds(counted));
    CheckCooldown();
}

void TimerButtonAds::ButtonAdsPressed() {
    Services& services = Services::Get();
    lastPressTime = services.calendar.UtcNow();
    services.preferences.SetString(LastPressKey, std::to_string(Ticks(lastPressTime - kYearOne).count()));
    services.preferences.Save();
    // The next OnFrame sees this flag and lets CheckCooldown close the button.
    isCooldown = true;
}

void TimerButtonAds::CheckCooldown() {
    const auto remaining = lastPressTime + kCooldownSeconds - Services::Get().calendar.UtcNow();
    const auto left = floor<seconds>(remaining).count();
    // Tests the unrounded rest, so the button stays closed through the last fraction of a second,
    // which shows as 00:00. A rest of 75.4 seconds shows as 01:15.
    isCooldown = remaining > 0ms;
    timerText->SetText(isCooldown ? fmt::format("{:02}:{:02}", left / 60, left % 60) : "");
    button->interactable = !isCooldown;
    IsPanelTimer(isCooldown);
}

void TimerButtonAds::IsPanelTimer(bool isShow) {
    panelTimer->SetActive(isShow);
    panelAmountCoin->SetActive(!isShow);
}

}  // namespace Brindlecove::Gameplay
