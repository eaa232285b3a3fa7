#pragma once

#include "data/Record.h"

namespace Brindlecove::Data {

/// Who plays on this device, and how they like it. It never goes to the cloud.
struct GeneralData : Record<GeneralData> {
    static constexpr std::string_view kTypeName = "GeneralData";

    std::string DeviceUniqueId;
    std::string GameCenterId;
    std::string CloudPlayerId;
    float volumeMusic = 1;
    float volumeSound = 1;
    bool vibration = true;

    // Secrets. They are left out of `Fields`, so they never reach a file.
    std::string GooglePlayToken;
    std::string CloudAccessToken;

    explicit GeneralData(std::string id = {}) : Record(std::move(id)) {}

    bool SameState(const GeneralData& other) const {
        return DeviceUniqueId == other.DeviceUniqueId && GooglePlayToken == other.GooglePlayToken &&
               GameCenterId == other.GameCenterId && CloudPlayerId == other.CloudPlayerId;
    }

    void Repair() {
        for (float* volume : {&volumeMusic, &volumeSound}) *volume = std::clamp(*volume, 0.0f, 1.0f);
    }

    static auto Fields(auto& self) {
        return FIELDS(self.DeviceUniqueId, self.GameCenterId, self.CloudPlayerId, self.volumeMusic, self.volumeSound,
                      self.vibration);
    }
};

}  // namespace Brindlecove::Data
