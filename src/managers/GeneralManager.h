#pragma once

#include "data/GeneralData.h"
#include "managers/DomainManager.h"

namespace Brindlecove::Managers {

/// What belongs to this device and never leaves it: its identity, the player's sign-ins, and the settings.
class GeneralManager : public DomainManager<GeneralManager, Data::GeneralData> {
public:
    static constexpr const char* kProfileId = "GeneralDataSave";

    void ApplySettings(float volumeMusic, float volumeSound, bool vibration);

    /// Kept in memory only.
    void SetGooglePlayToken(std::string token);
    void SetCloudPlayerId(std::string id);
    void SetGameCenterId(std::string id);

private:
    Data::GeneralData CreateFirst(const std::string& profileId) const override { return Data::GeneralData(profileId); }
    bool Complete(bool wasStored) override;
    void OnLoaded() override;
};

}  // namespace Brindlecove::Managers
