#pragma once

#include "data/BuddyData.h"
#include "data/CharacterConfig.h"
#include "managers/DomainManager.h"

namespace Brindlecove::Managers {

/// The buddies between battles: the level that each brings to a fight, and the deck that the player hires from.
/// Who is unlocked is not kept here, since it follows from the stage reached.
class BuddyManager : public DomainManager<BuddyManager, Data::BuddyData> {
public:
    static constexpr const char* kProfileId = "BuddyDataSave";

    /// The buddy's index and its level.
    Event<int, int> OnLevelChanged;
    /// The slot's index and who is in it.
    Event<int, BuddyId> OnDeckSlotChanged;
    Event<BuddyId, int> OnBuddyLeveledUp;

    /// `listIndex` picks the roster that a new player starts with.
    void Initialize(const std::string& profileId = kProfileId, int listIndex = 0);

    /// 1 for None.
    int GetBuddyLevel(BuddyId buddy) const;
    /// Checks no cost: the caller pays first.
    void LevelUp(BuddyId buddy);

    void SaveDeck(const std::vector<BuddyId>& newDeckIds);
    void SetDeckSlot(int slotIndex, BuddyId buddyId);

    /// A buddy or the hero ("Monkey"); null for any other name and for None.
    static const Data::CharacterDataSO* GetDefaultCharacterData(std::string_view character);
    static const Data::CharacterDataSO* GetDefaultCharacterData(BuddyId buddy);

private:
    Data::BuddyData CreateFirst(const std::string& profileId) const override;
    bool Complete(bool wasStored) override;
    void OnLoaded() override { AnnounceAll(); }
    void OnAdopted() override { AnnounceAll(); }

    void AnnounceAll();

    int rosterIndex = 0;
};

}  // namespace Brindlecove::Managers
