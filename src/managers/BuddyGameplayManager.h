#pragma once

#include "data/BuddyGameplayData.h"
#include "managers/DomainManager.h"

namespace Brindlecove::Managers {

/// The state from which a run resumes: each mode's formation, the stage reached and the chests taken. The battle writes
/// the stage index and the Chi levels straight into the record, and then saves.
class BuddyGameplayManager : public DomainManager<BuddyGameplayManager, Data::BuddyGameplayData> {
public:
    static constexpr const char* kProfileId = "BuddyGameplayDataSave";

    void Save();

    /// Records a fielded buddy. Two of one kind are told apart by their formation `slot`; without one, the first entry
    /// of that name is meant, or else a new one.
    void ApplyBuddyData(const std::string& buddyName, bool guardian, int atk, int hp,
                        std::vector<Data::EvoChoice> evoChoices, std::optional<int> slot = std::nullopt);
    /// With a `slot`, empties that one and leaves the others in place; without, removes every entry of that name.
    void RemoveBuddyGameplayData(std::string buddyName, bool guardian, std::optional<int> slot = std::nullopt);
    void SaveBuddies(std::vector<Data::DataBuddyGameplay> buddies, bool guardianMode);

    /// Made on demand, and not saved here. Null for a negative index. Do not keep the pointer: the list may grow.
    Data::Episode* GetEpisode(int episodeIndex);
    /// Raises the episode's count of chests to at least `chestCount`.
    void ApplyEpisodeChest(int episode, int chestCount);
    void CompleteEpisode(int episodeIndex);

private:
    /// An entry that goes on from `before`, with the evolution that was on offer there, until the buddy evolves.
    static Data::DataBuddyGameplay KeepingOffer(const Data::DataBuddyGameplay& before, Data::DataBuddyGameplay after);
    Data::BuddyGameplayData CreateFirst(const std::string& profileId) const override;
};

}  // namespace Brindlecove::Managers
