#pragma once

#include "data/Record.h"

namespace Brindlecove::Data {

/// How far the player has come against the guardians. Wounds carry over from one attempt to the next.
struct GuardianPlayerData : Record<GuardianPlayerData> {
    static constexpr std::string_view kTypeName = "GuardianPlayerData";

    int beatenCount = 0;
    int damageProgress = 0;

    explicit GuardianPlayerData(std::string id = {}) : Record(std::move(id)) {}

    bool SameState(const GuardianPlayerData& other) const {
        return beatenCount == other.beatenCount && damageProgress == other.damageProgress;
    }

    void Repair() {
        beatenCount = std::clamp(beatenCount, 0, kMaxStoredLevel);
        damageProgress = std::max(damageProgress, 0);
    }

    static auto Fields(auto& self) { return FIELDS(self.beatenCount, self.damageProgress); }
};

}  // namespace Brindlecove::Data
