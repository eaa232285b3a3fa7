#include "support/CloudTest.h"

namespace Brindlecove::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Persistence::SyncStatus;

/// What the settings' sync label read when a driver in another process last listed the labels.
std::string SyncLabel(const std::string& output) {
    std::string text;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const json answer = json::parse(line, nullptr, false);
        if (!answer.is_object() || !answer.contains("labels")) continue;
        for (const json& label : answer["labels"])
            if (label["name"] == "Settings.Sync") text = label["text"];
    }
    return text;
}

/// Devices on a cloud of each kind, as the settings show it.
class CloudServersTest : public CloudTest {
protected:
    /// A server is given longer than a folder: an upload waits while a changed document settles.
    static constexpr float kServerWait = 15;

    /// The settings' sync label, as the player reads it.
    std::string ShownStatus() {
        Tap("Settings.Open");
        const std::vector<std::string> texts = Texts("Settings.Sync");
        Inspect("sync-status");
        Tap("Settings.Close");
        return texts.empty() ? "" : texts.front();
    }
};

class CloudRaceTest : public CloudServersTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Clouds, CloudRaceTest, testing::ValuesIn(kEveryCloud), CloudName);

/// Two devices that have seen the same cloud copy each hire a buddy at once, and upload. One of them must then be
/// asked; if both say "Synced", the cloud holds one profile and the other device's upload is gone. Only nginx, which
/// ignores conditions, may lose one, and the README says so.
TEST_P(CloudRaceTest, TwoDevicesUploadingAtOnceLoseNoUploadWhereTheServerHonoursConditions) {
    Serve(GetParam());
    constexpr int kRounds = 4;
    constexpr const char* kTabletPlays =
        "until Card0.Add\ntap Card0.Add\nuntil Card0.Hire0\ntap Card0.Hire0\nuntil Card0.Attack 5\ntap Card0.Attack\n"
        "wait 30\ntap Settings.Open\nwait 1\nui\n";
    int asked = 0, lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Reading and writing a larger document takes a while, in which the two devices' uploads can overlap.
        cloud.Write(kDocument, json{{"Ballast", std::string(600 << 10, 'b')}}.dump());
        Profile phone, tablet;
        phone.SetBalance(InventoryKey::Coins, 90'000);
        phone.SkipTutorial();
        tablet.SkipTutorial();
        options.platform.dataDir = phone.Path();
        Launch();
        ASSERT_TRUE(CloudCatchesUp(phone, kServerWait));
        Quit();
        options.platform.dataDir = tablet.Path();
        Launch();
        ASSERT_EQ(SyncedRecords(tablet), SyncedRecords(phone));
        Quit();
        options.platform.dataDir = phone.Path();
        Launch();
        const json before = SyncedRecords(phone);

        // Both have loaded the same copy; the tablet hires, and the phone a moment later.
        Process other = Elsewhere(tablet, options.platform.cloud, kTabletPlays);
        ASSERT_TRUE(Eventually([&] {
            return SyncedRecords(tablet)["BuddyGameplayData"] != before["BuddyGameplayData"];
        })) << other.Errors();
        Tap("Card0.Add");
        Tap("Card0.Hire0");
        driver->Wait(30);
        ASSERT_EQ(other.Wait(), 0) << other.Errors();
        const json inCloud = CloudRecords();
        ASSERT_NE(SyncedRecords(phone), SyncedRecords(tablet));
        EXPECT_TRUE(inCloud == SyncedRecords(phone) || inCloud == SyncedRecords(tablet)) << "round " << round;
        for (const auto& [device, label] :
             {std::pair{&phone, ShownStatus()}, std::pair{&tablet, SyncLabel(other.Output())}}) {
            asked += label == "Conflict";
            lost += label == "Synced" && SyncedRecords(*device) != inCloud;
        }
        Quit();
    }
    fmt::print("{}: of {} races, {} ended with a device asked and {} lost an upload\n", GetParam(), kRounds, asked,
               lost);
    if (GetParam() != "Nginx") {
        EXPECT_EQ(lost, 0);
    }
}

class LargeCloudCopyTest : public CloudServersTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Clouds, LargeCloudCopyTest, testing::ValuesIn(kEveryCloud), CloudName);

TEST_P(LargeCloudCopyTest, ACloudCopyFarPastTheSizeLimitIsMendedByKeepingThisDevicesSide) {
    Serve(GetParam());
    Launch();
    ASSERT_TRUE(CloudCatchesUp(profile, kServerWait));
    Quit();
    cloud.Write(kDocument, R"({"HeroData":")" + std::string(Platform::Files::kMaxSize + (3 << 20), '7') + R"("})");

    Launch();
    EXPECT_EQ(ShownStatus(), "Conflict");
    Tap("Settings.Open");
    Tap("Settings.Sync");
    Tap("Conflict.Local", 1);
    WaitForLobby();
    EXPECT_TRUE(CloudCatchesUp(profile, kServerWait));
    EXPECT_EQ(Status(), SyncStatus::Synced);
    Quit();
    Launch();
    EXPECT_EQ(ShownStatus(), "Synced");
}

/// A cloud that answers, but does not keep the profile, says so for as long as it does.
TEST_F(CloudServersTest, ACloudThatAnswersButDoesNotKeepTheProfileSaysWhy) {
    expectedErrors.emplace_back("Failed to save data");
    struct Case {
        std::string cloud;
        std::string shown;
    };
    const Case cases[]{{"Folder", "Not stored"}, {"Loop", "Not stored"},     {"Nginx", "Not stored"},
                       {"Apache", "Not stored"}, {"Lighttpd", "Not stored"}, {"Untrusted", "Untrusted"}};
    for (const Case& trouble : cases) {
        std::optional<WebDavServer> served;
        if (trouble.cloud == "Folder") {
            // Something other than a file stands where the profile belongs.
            fs::create_directories(cloud / kDocument);
            options.platform.cloud = cloud.Path();
        } else if (trouble.cloud == "Loop") {
            fs::create_symlink(kDocument, cloud / kDocument);
            options.platform.cloud = cloud.Path();
        } else if (trouble.cloud == "Untrusted") {
            options.platform.cloud = served.emplace(cloud.Path(), WebDavServer::Kind::Nginx, true).Url();
        } else {
            // The collection named is missing, so each upload is turned down.
            options.platform.cloud =
                served.emplace(cloud.Path(), *WebDavServer::KindNamed(trouble.cloud)).Url() + "/nowhere/";
        }
        Launch();
        // Until the first upload has been turned down, where the load found no document.
        driver->WaitFor([] { return Status() != SyncStatus::Offline && Status() != SyncStatus::Synced; }, 15);
        EXPECT_EQ(ShownStatus(), trouble.shown) << trouble.cloud;
        Quit();
        fs::remove_all(cloud / kDocument);
    }
}

/// A server that fails inside is a cloud that cannot be reached for now, and one whose collection has moved is
/// followed to its new place.
TEST_F(CloudServersTest, TheSettingsSayWhatTheServerDid) {
    struct Case {
        const char* rules;
        const char* path;
        const char* shown;
    };
    for (const Case& served :
         {Case{"return 500;", "", "Offline"}, Case{"rewrite ^/old/(.*)$ /$1 permanent;", "/old/", "Synced"}}) {
        const WebDavServer server(cloud.Path(), WebDavServer::Kind::Nginx, false, served.rules);
        options.platform.cloud = server.Url() + served.path;
        Launch();
        driver->Wait(kServerWait);
        EXPECT_EQ(ShownStatus(), served.shown) << served.rules;
        Quit();
    }
    EXPECT_EQ(CloudRecords(), SyncedRecords(profile)) << "uploaded to where the collection went";
}

TEST_F(CloudServersTest, ACloudThatWasDownIsTriedAgainWhileTheGameRuns) {
    Serve("Nginx");
    options.platform.requestTimeLimit = 1;
    Launch();
    Quit();
    server->Hang();
    Launch();
    driver->Wait(3);
    EXPECT_EQ(Status(), SyncStatus::Offline);
    server->Resume();
    EXPECT_TRUE(driver->WaitFor([] { return Status() == SyncStatus::Synced; }, 12));
}

TEST_F(CloudServersTest, ACloudIsTriedAgainAsSoonAsTheNetworkComesBack) {
    Launch();
    Quit();
    ExpectOfflineErrors();
    // Five seconds apart, so that the retry every ten seconds can come in time for one of them at most.
    for (const float offline : {2.f, 7.f}) {
        options.platform.offline = true;
        Launch();
        driver->Wait(offline);
        EXPECT_EQ(Status(), SyncStatus::Offline);
        driver->SetNetwork(true);
        EXPECT_TRUE(driver->WaitFor([] { return Status() == SyncStatus::Synced; }, 2)) << offline;
    }
}

}  // namespace
}  // namespace Brindlecove::Testing
