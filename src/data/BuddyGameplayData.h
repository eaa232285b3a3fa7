#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "data/Record.h"

namespace Brindlecove::Data {

inline constexpr int kFormationSlots = 3;
inline constexpr int kMaxAtkLevel = 25;
inline constexpr int kMaxHpLevel = 10;

/// An evolution taken in a run.
struct EvoChoice {
    EvoType evoType = EvoType::Ability;
    int abilitiesIndex = 0;
    /// How many evolutions the buddy held when this one was offered.
    int level = 0;
    BuddyId buddyId = BuddyId::Pig;

    bool operator==(const EvoChoice&) const = default;
    static auto Fields(auto& self) { return FIELDS(self.evoType, self.abilitiesIndex, self.level, self.buddyId); }
};

/// The buddy in one formation slot, with what was bought for it in this run. An empty name is an empty slot.
struct DataBuddyGameplay {
    std::string name;
    int levelAtk = 0;
    int levelHp = 0;
    std::vector<EvoChoice> evoChoice;
    /// The boost and the ability on offer while an evolution waits to be chosen, so that a restart shows them again.
    /// Empty when none waits.
    std::vector<EvoChoice> evoOffer;

    DataBuddyGameplay Clone() const { return *this; }

    bool operator==(const DataBuddyGameplay&) const = default;
    static auto Fields(auto& self) {
        return FIELDS(self.name, self.levelAtk, self.levelHp, self.evoChoice, self.evoOffer);
    }
};

/// The player's progress in one stage.
struct Episode {
    int chestCount = 0;
    bool beaten = false;

    bool operator==(const Episode&) const = default;
    static auto Fields(auto& self) { return FIELDS(self.chestCount, self.beaten); }
};

/// What lets a lost or interrupted run resume: the formation and Chi level of each mode, and the stage reached.
struct BuddyGameplayData : Record<BuddyGameplayData> {
    static constexpr std::string_view kTypeName = "BuddyGameplayData";

    std::vector<DataBuddyGameplay> Buddies;
    std::vector<DataBuddyGameplay> GuardianBuddies;
    /// By stage index.
    std::vector<Episode> Episodes;
    int CurrentStage = 0;
    int LevelChiUpgrade = 0;
    int LevelChiGuardian = 0;

    BuddyGameplayData() = default;
    BuddyGameplayData(std::string id, std::vector<DataBuddyGameplay> buddies,
                      std::vector<DataBuddyGameplay> guardianBuddies, int chiLevel, int guardianChiLevel,
                      std::vector<Episode> episodes);

    std::vector<DataBuddyGameplay>& BuddiesOf(bool guardianMode) { return guardianMode ? GuardianBuddies : Buddies; }

    bool SameState(const BuddyGameplayData& other) const;
    void Repair();
    static auto Fields(auto& self) {
        return FIELDS(self.Buddies, self.GuardianBuddies, self.Episodes, self.CurrentStage, self.LevelChiUpgrade,
                      self.LevelChiGuardian);
    }
};

}  // namespace Brindlecove::Data
