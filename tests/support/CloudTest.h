#pragma once

#include <array>
#include <optional>

#include "persistence/CloudSaveSystem.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/WebDavServer.h"

namespace Brindlecove::Testing {

/// The records that the cloud keeps, by their types' names.
inline constexpr std::array kSyncedRecords{"BuddyData", "CurrencyData",      "HeroData",
                                           "ShopData",  "BuddyGameplayData", "GuardianPlayerData"};

/// The synced records as a device's saves hold them, in the cloud's form.
inline nlohmann::json SyncedRecords(const Profile& device) {
    nlohmann::json records;
    for (const char* record : kSyncedRecords) {
        records[record] = device.Save(record);
        records[record].erase("_id");
    }
    return records;
}

/// Every kind of cloud: a folder, and a WebDAV server of each kind, as a test's parameter names them.
inline const std::vector<std::string> kEveryCloud{"Folder", "Apache", "Lighttpd", "Nginx"};

/// Names a test after the cloud that its parameter names.
inline std::string CloudName(const testing::TestParamInfo<std::string>& info) { return info.param; }

/// One player on several devices, which share a cloud folder or a WebDAV server over it.
class CloudTest : public GameTest {
protected:
    static constexpr const char* kAccount = "wandering-monk";
    static constexpr const char* kDocument = "wandering-monk.json";
    /// One upload period, and a little more.
    static constexpr float kUploadWait = 11;

    CloudTest() {
        options.platform.cloud = cloud.Path();
        options.platform.account = kAccount;
        profile.SetBalance(InventoryKey::Coins, 90'000);
    }

    void Serve(WebDavServer::Kind kind) { options.platform.cloud = server.emplace(cloud.Path(), kind).Url(); }
    /// A folder, or a server of the kind that a test's parameter names.
    void Serve(const std::string& named) {
        if (const auto kind = WebDavServer::KindNamed(named)) Serve(*kind);
    }

    /// The cloud's records, or null while its document is missing or cannot be read.
    nlohmann::json CloudRecords(const std::filesystem::path& at = kDocument) const {
        nlohmann::json document = nlohmann::json::parse(cloud.Read(at), nullptr, false);
        if (!document.is_object()) return nullptr;
        nlohmann::json records;
        for (const char* record : kSyncedRecords) records[record] = document.value(record, nlohmann::json());
        return records;
    }

    /// True once the cloud holds this device's records.
    bool CloudCatchesUp(const Profile& device, float seconds = kUploadWait) {
        return driver->WaitFor([&] { return CloudRecords() == SyncedRecords(device); }, seconds);
    }

    static Persistence::SyncStatus Status() { return Persistence::CloudSaveSystem::Instance().GetSyncStatus(); }

    /// A driver in a process of its own, on another device or on this one, given its script or `Process::Fed`.
    static Process Elsewhere(const Profile& device, const std::string& cloudAt, const auto& script) {
        return Process({Program("brindlecove-drive"), "--data-dir", device.Path(), "--cloud", cloudAt, "--account",
                        kAccount, "--now", "2027-01-15T12:30:00"},
                       script);
    }

    ScratchFolder cloud;
    std::optional<WebDavServer> server;
};

}  // namespace Brindlecove::Testing
