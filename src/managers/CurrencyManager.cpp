/*
 * Every change of a balance here ends in SetBalance, which writes the record and then tells the
 * listeners. At a start, Initialize calls CreateFirst if nothing was stored, then Complete to add
 * missing currencies, and at the end CheckFreeKey, which may grant a boss key and sets the next
 * due time. A record adopted later replaces the balances as a whole, so each entry is announced
 * again.
 */
#include "managers/CurrencyManager.h"

#include "core/Logger.h"
#include "core/Rounding.h"
#include "core/TimeUtil.h"
#include "data/Config.h"
#include "data/Lookup.h"
#include "platform/Services.h"

namespace Brindlecove::Managers {

using namespace Data;
using Core::Logger;

int CurrencyManager::GetBalance(InventoryKey key) const { return LocalData() ? Data().GetBalance(key) : 0; }

void CurrencyManager::AddCurrency(InventoryKey key, int amount) {
    SetBalance(key, Core::SaturatingAdd(GetBalance(key), amount));
}

bool CurrencyManager::SpendCurrency(InventoryKey key, int amount, const Persistence::SaveUnit& /*purchase*/) {
    // The difference of two ints is exact in a double, so it can't overflow before the test. A
    // balance of 50 refuses a price of 80, for the rest is -30, and pays a price of 50, which
    // leaves 0.
    const double rest = static_cast<double>(GetBalance(key)) - amount;
    if (rest < 0) return false;
    SetBalance(key, Core::TruncateToInt(rest));
    return true;
}

void CurrencyManager::SetBalance(InventoryKey key, int balance) {
    if (CurrencyEntry* entry = FindBy(Data().Currencies, &CurrencyEntry::Key, key)) {
        entry->Quantity = balance;
    } else {
        Data().Currencies.push_back({key, balance});
    }
    Save();
    OnCurrencyChanged(key, balance);
}

void CurrencyManager::CheckFreeKey() {
    using namespace std::chrono_literals;
    if (!LocalData()) return Logger::LogError("CurrencyManager is not initialized. Cannot check free key time.");

    // A time that does not parse grants no key; it only sets the wait to the coming midnight.
    if (const auto due = Platform::Calendar::Parse(Data().freeKeyTime)) {
        using namespace Core::TimeUtil;
        // No wait ends beyond the coming midnight.
        const std::int64_t dueAt = WithinReach(ToUnixSeconds(*due), ToUnixSeconds(NextMidnight()), "FreeKeyStandIn");
        const std::chrono::seconds remaining(dueAt - Platform::Services::Get().calendar.UnixSeconds());
        // The second of the due time itself still counts as waiting: due at 1000, the check
        // returns at 1000 and goes on at 1001.
        if (remaining > -1s) {
            return Logger::LogWarning(
                fmt::format("Free key time is not yet reached. Remaining: {:.1f} hours {} minutes.", remaining / 1.0h,
                            remaining % 1h / 1min));
        }
        // The time stays in the past, so the key waits for the first start without one.
        if (GetBalance(InventoryKey::BossKey) > 0) return;
        SetBalance(InventoryKey::BossKey, 1);
    } else {
        Logger::LogWarning("freeKeyTime is null, initializing to next midnight.");
    }
    Data().freeKeyTime = Core::TimeUtil::NextMidnightText();
    Save();
}

CurrencyData CurrencyManager::CreateFirst(const std::string& profileId) const {
    return Config::Get().defaultCurrency.CreateDefault(profileId);
}

bool CurrencyManager::Complete(bool /*wasStored*/) {
    const DefaultCurrencyDataSO& defaults = Config::Get().defaultCurrency;
    auto& entries = Data().Currencies;
    // Counted before anything is added, so that defaults and single entries both show as a change
    // and make Initialize save. Entries already there keep their quantity.
    const std::size_t countBefore = entries.size();
    if (entries.empty()) entries = defaults.DefaultCurrencies;
    for (InventoryKey key : kEnumValues<InventoryKey>) {
        if (!FindBy(entries, &CurrencyEntry::Key, key)) entries.push_back({key, defaults.GetDefaultQuantity(key)});
    }
    return entries.size() != countBefore;
}

void CurrencyManager::OnAdopted() {
    // A copy, since a listener may change a balance.
    for (const CurrencyEntry& entry : std::vector(Data().Currencies)) OnCurrencyChanged(entry.Key, entry.Quantity);
}

}  // namespace Brindlecove::Managers
