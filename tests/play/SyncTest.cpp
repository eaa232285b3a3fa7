#include "persistence/CloudSaveSystem.h"
#include "support/GameTest.h"
#include "support/Hazards.h"
#include "support/Process.h"
#include "support/WebDavServer.h"
#include "ui/settings/SettingsButton.h"

namespace Brindlecove::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Persistence::CloudSaveSystem;
using Persistence::SyncStatus;

constexpr const char* kAccount = "wandering-monk";
constexpr std::array kSynced{"BuddyData", "CurrencyData",      "HeroData",
                             "ShopData",  "BuddyGameplayData", "GuardianPlayerData"};

/// The six records as a device's saves hold them, in the cloud's form.
json Records(const Profile& device) {
    json records;
    for (const char* record : kSynced) {
        records[record] = device.Save(record);
        records[record].erase("_id");
    }
    return records;
}

/// One player on several devices, which share a cloud folder or a WebDAV server's.
class SyncTest : public GameTest {
protected:
    SyncTest() {
        options.platform.cloud = cloud.Path();
        options.platform.account = kAccount;
        profile.SetBalance(InventoryKey::Coins, 90'000);
        tablet.SkipTutorial();
    }

    void Serve(WebDavServer::Kind kind) { options.platform.cloud = server.emplace(cloud.Path(), kind).Url(); }

    /// The cloud's document, or null while it is missing or cannot be read.
    json CloudRecords() const {
        json document = json::parse(cloud.Read(fmt::format("{}.json", kAccount)), nullptr, false);
        if (!document.is_object()) return nullptr;
        json records;
        for (const char* record : kSynced) records[record] = document.value(record, json());
        return records;
    }

    void Use(const Profile& device) { options.platform.dataDir = device.Path(); }

    /// The phone starts the profile and the tablet joins it, and goes on playing.
    void StartOnBoth() {
        Use(profile);
        Launch();
        Quit();
        Use(tablet);
        Launch();
    }

    static bool WearsBadge() { return World::Get().Find<UI::SettingsButton>()->notification->IsActive(); }
    static SyncStatus Status() { return CloudSaveSystem::Instance().GetSyncStatus(); }

    /// Coins are spent, and the run's state changes: a hire, or once there is one, a stronger attack.
    void Hire() {
        Tap("Tab.Battle");
        if (!IsReachable("Card0.Attack")) {
            Tap("Card0.Add");
            Tap("Card0.Hire0");
        }
        Tap("Card0.Attack");
    }

    /// True once the cloud holds this device's six records, within one upload period.
    bool CloudCatchesUp(const Profile& device) {
        return driver->WaitFor([&] { return CloudRecords() == Records(device); }, 11);
    }

    /// A driver in a process of its own, on another device or on this one.
    static Process Elsewhere(const Profile& device, const std::string& cloud, const std::string& script) {
        return Process({Program("brindlecove-drive"), "--data-dir", device.Path(), "--cloud", cloud, "--account",
                        kAccount, "--now", "2027-01-15T12:30:00"},
                       script);
    }

    Profile tablet;
    ScratchFolder cloud;
    std::optional<WebDavServer> server;
};

TEST_F(SyncTest, ADeviceKilledBetweenASaveAndItsUploadIsNeverInConflictWithItself) {
    constexpr const char* kRun = "Saves/BuddyGameplayData/BuddyGameplayDataSave.json";
    constexpr const char* kPurse = "Saves/CurrencyData/CurrencyDataSave.json";
    profile.SetBalance(InventoryKey::Coins, 50'000'000);
    Launch();
    Quit();
    int caught = 0;
    for (int kill = 0; kill < 20; ++kill) {
        const auto saves = [&] { return profile.Read(kRun) + profile.Read(kPurse); };
        const std::string before = saves();
        // Whether the last one was killed before or after its hire, this one spends coins. An evolution that the last
        // one paid for is taken first, since its choice stands in the way of the card.
        Process game = Elsewhere(profile, cloud.Path().string(),
                                 "until Tab.Battle\nuntil Evo.Option1 0.3\ntap Evo.Option1\n"
                                 "tap Card0.Add\nuntil Card0.Hire0 1\ntap Card0.Hire0\n"
                                 "until Card0.Attack 5\ntap Card0.Attack\nwait 3600\n");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (saves() == before && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_NE(saves(), before) << game.Errors();
        ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL);
        caught += CloudRecords() != Records(profile);

        Launch();
        EXPECT_FALSE(WearsBadge()) << "after kill " << kill;
        EXPECT_NE(Status(), SyncStatus::Conflict);
        EXPECT_TRUE(CloudCatchesUp(profile)) << "after kill " << kill;
        Quit();
    }
    fmt::print("{} of 20 kills came between a save and its upload\n", caught);
    EXPECT_GT(caught, 0);
}

TEST_F(SyncTest, TwoDevicesTakingTurnsEachGoOnFromTheOther) {
    const Profile* devices[] = {&profile, &tablet};
    Launch();
    Hire();
    Quit();
    for (int turn = 1; turn <= 4; ++turn) {
        const Profile& device = *devices[turn % 2];
        const json before = Records(*devices[(turn + 1) % 2]);
        Use(device);
        Launch();
        EXPECT_FALSE(WearsBadge()) << "turn " << turn;
        EXPECT_EQ(Records(device), before) << "turn " << turn;
        Hire();
        Quit();
        EXPECT_EQ(CloudRecords(), Records(device));
    }
}

class SyncAtOnceTest : public SyncTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Clouds, SyncAtOnceTest, testing::Values("Folder", "Apache"),
                         [](const auto& info) { return info.param; });

TEST_P(SyncAtOnceTest, TwoDevicesAtOnceNeverMixTheirProfilesAndTheLaterWriterIsAsked) {
    if (GetParam() == "Apache") Serve(WebDavServer::Kind::Apache);
    StartOnBoth();
    Quit();

    // The phone plays while the tablet does.
    Use(profile);
    Launch();
    Process other = Elsewhere(tablet, options.platform.cloud,
                              "until Card0.Add\ntap Card0.Add\nuntil Card0.Hire0\ntap Card0.Hire0\n");
    ASSERT_EQ(other.Wait(), 0) << other.Errors();
    EXPECT_EQ(CloudRecords(), Records(tablet));

    Hire();
    const json phone = Records(profile);
    driver->Wait(11);
    EXPECT_TRUE(WearsBadge());
    EXPECT_EQ(CloudRecords(), Records(tablet)) << "the phone wrote over what it had not seen";
    Quit();
    EXPECT_EQ(Records(profile), phone);

    Launch();
    Tap("Settings.Open");
    Tap("Settings.Sync");
    Tap("Conflict.Local", 1);
    WaitForLobby();
    EXPECT_TRUE(CloudCatchesUp(profile));
}

TEST_F(SyncTest, ADamagedCloudCopyIsMendedByOneChoiceAndKeptOnTheDevice) {
    const std::string document = fmt::format("{}.json", kAccount);
    Launch();
    Quit();
    const std::string large = R"({"HeroData":")" + std::string(Platform::Files::kMaxSize + 1000, '7') + R"("})";
    const std::vector<std::string> damaged{"{ not a profile",     "",   "[1,2]", DeeplyNested("HeroData"),
                                           R"({"HeroData":[7]})", large};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        cloud.Write(document, damaged[i]);
        Launch();
        EXPECT_TRUE(WearsBadge()) << i;
        Tap("Settings.Open");
        EXPECT_THAT(Texts("Settings.Sync"), testing::ElementsAre("Conflict"));
        Tap("Settings.Sync");
        EXPECT_FALSE(IsReachable("Conflict.Cloud"));
        if (i == 0) Inspect("conflict-damaged");
        Tap("Conflict.Local", 1);
        WaitForLobby();
        EXPECT_FALSE(WearsBadge());
        EXPECT_TRUE(CloudCatchesUp(profile)) << i;

        const std::string kept = profile.Read(fmt::format("Saves/Cloud/{}.corrupt", document));
        EXPECT_TRUE(damaged[i].starts_with(kept) &&
                    kept.size() == std::min(damaged[i].size(), Platform::Files::kMaxSize))
            << i;
        fs::remove(profile / fmt::format("Saves/Cloud/{}.corrupt", document));
    }
}

TEST_F(SyncTest, AGameStartedOfflineUploadsOnceTheNetworkIsBack) {
    Launch();
    Quit();
    ExpectOfflineErrors();
    options.platform.offline = true;
    Launch();
    Hire();
    driver->Wait(60);
    EXPECT_NE(CloudRecords(), Records(profile));
    driver->SetNetwork(true);
    EXPECT_TRUE(driver->WaitFor([&] { return CloudRecords() == Records(profile); }, 25));
    EXPECT_EQ(Status(), SyncStatus::Synced);
}

TEST_F(SyncTest, ACloudCopyThatArrivesLateIsTakenOverThroughARestart) {
    StartOnBoth();
    Hire();
    Quit();

    // The phone starts offline and is left alone until the network comes back.
    ExpectOfflineErrors();
    Use(profile);
    options.platform.offline = true;
    Launch();
    EXPECT_FALSE(IsReachable("Card0.Attack"));
    driver->SetNetwork(true);
    ASSERT_TRUE(driver->WaitFor([&] { return Records(profile) == Records(tablet); }, 25));
    EXPECT_TRUE(driver->WaitFor([] { return std::ranges::count(World::Get().SceneNames(), "1 Loading") > 0; }, 2));
    WaitForLobby();
    EXPECT_TRUE(IsReachable("Card0.Attack")) << "the screens show the profile that was taken over";
    EXPECT_FALSE(WearsBadge());
}

TEST_F(SyncTest, ANewDeviceOnAnAccountThatHasTravelledFarLandsInTheLobby) {
    const Profile elsewhere;
    elsewhere.SkipTutorial();
    elsewhere.SetBalance(InventoryKey::Gems, 4321);
    elsewhere.SetBalance(InventoryKey::Coins, 55'555);
    elsewhere.PatchSave("BuddyGameplayData", {{"CurrentStage", 9}});
    Use(elsewhere);
    Launch();
    Quit();

    fs::remove_all(profile / "Saves");
    fs::remove(profile / "preferences.json");
    Use(profile);
    Launch();
    int taps = 0;
    for (; taps < 10 && !IsReachable("Battle.Start"); ++taps) {
        const auto controls = driver->Controls();
        const auto close = std::ranges::find_if(controls, [](const auto& control) {
            return control.reachable && (control.name.ends_with(".Close") || control.name == "Tutorial.Tap");
        });
        if (close == controls.end()) break;
        Tap(close->name);
    }
    EXPECT_TRUE(IsReachable("Battle.Start")) << "after " << taps << " taps";
    EXPECT_FALSE(IsReachable("Tutorial.Tap"));
    EXPECT_EQ(Records(profile), Records(elsewhere));
    EXPECT_EQ(profile.Balance(InventoryKey::Gems), 4321);
    Inspect("new-device-lobby");
}

TEST_F(SyncTest, TheSameBuddyLevelsInAnotherOrderAreAConflict) {
    const Profile elsewhere;
    elsewhere.SkipTutorial();
    elsewhere.PatchSave("BuddyData", {{"Levels", {5, 1, 1, 1, 1, 1, 1, 1, 1}}});
    Use(elsewhere);
    Launch();
    Quit();

    // This device played the same, but for the levels of the Pig and the Ox, and has never met the cloud.
    fs::copy(elsewhere / "Saves", profile / "Saves",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    profile.PatchSave("BuddyData", {{"Levels", {1, 5, 1, 1, 1, 1, 1, 1, 1}}});
    Use(profile);
    Launch();
    EXPECT_TRUE(WearsBadge());
    EXPECT_EQ(CloudRecords()["BuddyData"]["Levels"][0], 5);
}

}  // namespace
}  // namespace Brindlecove::Testing
