/*
 * Stores the device's settings and sign-in ids, writing the whole record after each setter. At a
 * start, Complete gives the record a device id before OnLoaded hands the stored cloud id to the
 * sign-in service.
 */
#include "managers/GeneralManager.h"

#include "platform/Services.h"

namespace Brindlecove::Managers {

void GeneralManager::ApplySettings(float volumeMusic, float volumeSound, bool vibration) {
    Data().volumeMusic = volumeMusic;
    Data().volumeSound = volumeSound;
    Data().vibration = vibration;
    Save();
}

void GeneralManager::SetGooglePlayToken(std::string token) {
    Data().GooglePlayToken = std::move(token);
    Save();
}

void GeneralManager::SetCloudPlayerId(std::string id) {
    Data().CloudPlayerId = std::move(id);
    Save();
}

void GeneralManager::SetGameCenterId(std::string id) {
    Data().GameCenterId = std::move(id);
    Save();
}

bool GeneralManager::Complete(bool /*wasStored*/) {
    // An id once stored is kept, even if the device would now report another one. Returning true
    // makes Initialize save the new id.
    if (!Data().DeviceUniqueId.empty()) return false;
    Data().DeviceUniqueId = Platform::Services::Get().device.UniqueId();
    return true;
}

void GeneralManager::OnLoaded() {
    // The preferences may have been lost, and the player's anonymous cloud copy with them.
    Platform::Services::Get().signIn.Recall(Data().CloudPlayerId);
}

}  // namespace Brindlecove::Managers
