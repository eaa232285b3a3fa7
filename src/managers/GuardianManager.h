#pragma once

#include "data/GlobalEnum.h"
#include "data/GuardianConfig.h"
#include "data/GuardianPlayerData.h"
#include "managers/DomainManager.h"

namespace Brindlecove::Managers {

/// A guardian's strength in one fight.
struct BossStat {
    int health = 0;
    int attack = 0;
    int attackSecond = 0;
};

/// What a beaten guardian leaves: scrolls, and so many of each seal.
struct BossReward {
    int scrollNum = 0;
    std::array<InventoryKey, kSealKeys.size()> seals = kSealKeys;
    std::array<int, kSealKeys.size()> sealNums{};

    std::string ToString() const;
};

/// The player's long fight with the guardians. They come in a cycle, stronger with each one beaten, and the wounds
/// of the current one stay from attempt to attempt.
class GuardianManager : public DomainManager<GuardianManager, Data::GuardianPlayerData> {
public:
    static constexpr const char* kProfileId = "GuardianDataSave";

    static const Data::GuardianReward& Reward();

    const Data::GuardianData& GetCurrentGuardian() const;
    BossStat GetBossStat() const;
    /// For the guardian beaten in that place, the first being 0. The kinds of seal are drawn anew at each call.
    static BossReward GetBossReward(int index);

    void ApplyDamageProgress(int damage);
    void DefeatGuardian();

private:
    Data::GuardianPlayerData CreateFirst(const std::string& profileId) const override {
        return Data::GuardianPlayerData(profileId);
    }
};

}  // namespace Brindlecove::Managers
