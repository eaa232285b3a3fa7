#pragma once

#include "data/CurrencyData.h"
#include "managers/DomainManager.h"
#include "persistence/SaveLoadSystem.h"

namespace Brindlecove::Managers {

/// The player's balances. Whatever pays or rewards goes through here. Once a day, at a start, it also hands a boss key
/// to a player who has none.
class CurrencyManager : public DomainManager<CurrencyManager, Data::CurrencyData> {
public:
    static constexpr const char* kProfileId = "CurrencyDataSave";

    /// The currency and its new balance.
    Event<InventoryKey, int> OnCurrencyChanged;

    /// 0 for every currency until the record is loaded.
    int GetBalance(InventoryKey key) const;
    /// The amount may be negative, and so may the balance become. It stops at the limits of an int.
    void AddCurrency(InventoryKey key, int amount);
    /// Takes the amount only when the balance covers it. What it pays for is given inside the same unit, so that a
    /// crash in between takes neither.
    bool SpendCurrency(InventoryKey key, int amount, const Persistence::SaveUnit& purchase);

    void CheckFreeKey();

private:
    Data::CurrencyData CreateFirst(const std::string& profileId) const override;
    bool Complete(bool wasStored) override;
    void OnInitialized() override { CheckFreeKey(); }
    void OnAdopted() override;

    void SetBalance(InventoryKey key, int balance);
};

}  // namespace Brindlecove::Managers
