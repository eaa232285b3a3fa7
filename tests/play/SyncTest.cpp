#include <sys/stat.h>
#include <unistd.h>

#include "support/CloudTest.h"
#include "support/DelayingProxy.h"
#include "support/Hazards.h"
#include "ui/settings/SettingsButton.h"

namespace Brindlecove::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Persistence::SyncStatus;

/// The player's phone, and a tablet that has not played the tutorial.
class SyncTest : public CloudTest {
protected:
    SyncTest() { tablet.SkipTutorial(); }

    void Use(const Profile& device) { options.platform.dataDir = device.Path(); }

    /// The phone starts the profile and the tablet joins it, and goes on playing.
    void StartOnBoth() {
        Use(profile);
        Launch();
        Quit();
        Use(tablet);
        Launch();
    }

    /// What a hire changes: the purse and the run.
    static json Hires(const Profile& device) {
        const json records = SyncedRecords(device);
        return {records["CurrencyData"], records["BuddyGameplayData"]};
    }

    static bool WearsBadge() { return World::Get().Find<UI::SettingsButton>()->notification->IsActive(); }

    /// Coins are spent, and the run's state changes: a hire, or once there is one, a stronger attack.
    void Hire() {
        Tap("Tab.Battle");
        if (!IsReachable("Card0.Attack")) {
            Tap("Card0.Add");
            Tap("Card0.Hire0");
        }
        Tap("Card0.Attack");
    }

    /// Hands a driver fed by `Elsewhere(…, Process::Fed{})` one command, and waits for its answer.
    [[nodiscard]] static bool Play(const Process& game, const std::string& command) {
        const auto answered = std::ranges::count(game.Output(), '\n');
        game.Feed(command + "\n");
        return Eventually([&] { return std::ranges::count(game.Output(), '\n') > answered; }, std::chrono::seconds(60));
    }

    /// Opens the conflict view from the lobby.
    void OpenConflict() {
        Tap("Settings.Open");
        Tap("Settings.Sync");
    }

    Profile tablet;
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
        caught += CloudRecords() != SyncedRecords(profile);

        Launch();
        EXPECT_FALSE(WearsBadge()) << "after kill " << kill;
        EXPECT_NE(Status(), SyncStatus::Conflict);
        EXPECT_TRUE(CloudCatchesUp(profile)) << "after kill " << kill;
        Quit();
    }
    fmt::print("{} of 20 kills came between a save and its upload\n", caught);
    EXPECT_GT(caught, 0);
}

// The answer to an upload is noted twice: the cloud's new state is agreed, and the upload is no longer unanswered. A
// kill between the two must leave a device that knows the cloud holds its own upload.
TEST_F(SyncTest, ADeviceKilledAsItsUploadIsAnsweredKnowsTheCloudHoldsItsOwn) {
    constexpr const char* kSent = "sync-sent.json";
    profile.SetBalance(InventoryKey::Coins, 50'000'000);
    Launch();
    Quit();
    for (int kill = 0; kill < 3; ++kill) {
        // Once the hire's upload has been answered.
        const json before = SyncedRecords(profile);
        const auto answered = [&] {
            const json sent = json::parse(profile.Read(kSent), nullptr, false);
            const json played = SyncedRecords(profile);
            return sent.is_object() && sent.value("uploads", json::array()).empty() && played != before &&
                   CloudRecords() == played;
        };
        RenameWatch watch(profile.Path(), kSent);
        Process game = Elsewhere(profile, cloud.Path().string(),
                                 "until Tab.Battle\nuntil Evo.Option1 0.3\ntap Evo.Option1\n"
                                 "tap Card0.Add\nuntil Card0.Hire0 1\ntap Card0.Hire0\n"
                                 "until Card0.Attack 5\ntap Card0.Attack\nwait 3600\n");
        ASSERT_TRUE(watch.WaitUntil(answered)) << game.Output() << game.Errors();
        ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL);
        const json cloudHeld = CloudRecords();
        // A save is written anew under a new inode: the purse keeps its own unless the cloud's was taken over.
        const auto purse = [&] {
            struct stat file {};
            stat((profile / "Saves/CurrencyData/CurrencyDataSave.json").c_str(), &file);
            return file.st_ino;
        };
        const ino_t kept = purse();

        Launch();
        EXPECT_EQ(Status(), SyncStatus::Synced) << "after kill " << kill;
        EXPECT_FALSE(WearsBadge()) << "after kill " << kill;
        EXPECT_EQ(SyncedRecords(profile), cloudHeld) << "after kill " << kill;
        EXPECT_EQ(purse(), kept) << "the device took its own upload over, after kill " << kill;
        Quit();
    }
}

TEST_F(SyncTest, TwoDevicesTakingTurnsEachGoOnFromTheOther) {
    const Profile* devices[] = {&profile, &tablet};
    Launch();
    Hire();
    Quit();
    for (int turn = 1; turn <= 4; ++turn) {
        const Profile& device = *devices[turn % 2];
        const json before = SyncedRecords(*devices[(turn + 1) % 2]);
        Use(device);
        Launch();
        EXPECT_FALSE(WearsBadge()) << "turn " << turn;
        EXPECT_EQ(SyncedRecords(device), before) << "turn " << turn;
        Hire();
        Quit();
        EXPECT_EQ(CloudRecords(), SyncedRecords(device));
    }
}

class SyncAtOnceTest : public SyncTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Clouds, SyncAtOnceTest, testing::Values("Folder", "Apache"), CloudName);

TEST_P(SyncAtOnceTest, TwoDevicesAtOnceNeverMixTheirProfilesAndTheLaterWriterIsAsked) {
    Serve(GetParam());
    StartOnBoth();
    Quit();

    // The phone plays while the tablet does.
    Use(profile);
    Launch();
    Process other = Elsewhere(tablet, options.platform.cloud,
                              "until Card0.Add\ntap Card0.Add\nuntil Card0.Hire0\ntap Card0.Hire0\n");
    ASSERT_EQ(other.Wait(), 0) << other.Errors();
    EXPECT_EQ(CloudRecords(), SyncedRecords(tablet));

    Hire();
    const json phone = SyncedRecords(profile);
    driver->Wait(11);
    EXPECT_TRUE(WearsBadge());
    EXPECT_EQ(CloudRecords(), SyncedRecords(tablet)) << "the phone wrote over what it had not seen";
    Quit();
    EXPECT_EQ(SyncedRecords(profile), phone);

    Launch();
    Tap("Settings.Open");
    Tap("Settings.Sync");
    Tap("Conflict.Local", 1);
    WaitForLobby();
    EXPECT_TRUE(CloudCatchesUp(profile));
}

TEST_F(SyncTest, ADamagedCloudCopyIsMendedByOneChoiceAndKeptOnTheDevice) {
    const std::string document = kDocument;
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
    EXPECT_NE(CloudRecords(), SyncedRecords(profile));
    driver->SetNetwork(true);
    EXPECT_TRUE(driver->WaitFor([&] { return CloudRecords() == SyncedRecords(profile); }, 25));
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
    ASSERT_TRUE(driver->WaitFor([&] { return SyncedRecords(profile) == SyncedRecords(tablet); }, 25));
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
    EXPECT_EQ(SyncedRecords(profile), SyncedRecords(elsewhere));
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

TEST_F(SyncTest, ASaveThatStartsAnewTakesItsProgressBackAndNeverGoesUpInItsPlace) {
    constexpr const char* kPurse = "Saves/CurrencyData/CurrencyDataSave.json";
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"torn", [&] { profile.Write(kPurse, R"({"Currencies":[{"Key":0,"Quan)"); }},
        {"missing", [] {}},
        {"unreadable", [&] { fs::create_symlink(profile / kPurse, profile / kPurse); }},
        {"too large", [&] { profile.Write(kPurse, std::string(Platform::Files::kMaxSize + 1, ' ')); }},
    };
    profile.SetBalance(InventoryKey::Gems, 4321);
    Launch();
    Quit();
    ASSERT_EQ(BalanceIn(CloudRecords()["CurrencyData"], InventoryKey::Gems), 4321);

    for (const auto& [name, damage] : damages) {
        fs::remove(profile / kPurse);
        damage();
        Launch();
        EXPECT_EQ(Balance(InventoryKey::Gems), 4321) << name;
        EXPECT_EQ(Status(), SyncStatus::Synced) << name;
        driver->Wait(11);
        Quit();
        EXPECT_EQ(BalanceIn(CloudRecords()["CurrencyData"], InventoryKey::Gems), 4321) << name;
    }

    // Without a network the purse is taken back before anybody plays on it, so the next start has nothing to undo.
    profile.Write(kPurse, R"({"Currencies":[{"Key":0,"Quan)");
    ExpectOfflineErrors();
    options.platform.offline = true;
    Launch();
    EXPECT_EQ(Balance(InventoryKey::Gems), 4321) << "offline";
    Quit();
    options.platform.offline = false;
    Launch();
    EXPECT_EQ(Status(), SyncStatus::Synced);
    Quit();
    EXPECT_EQ(BalanceIn(CloudRecords()["CurrencyData"], InventoryKey::Gems), 4321) << "after a start offline";

    Use(tablet);
    Launch();
    EXPECT_EQ(Balance(InventoryKey::Gems), 4321) << "a second device";
}

class SyncServersTest : public SyncTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { Serve(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Clouds, SyncServersTest, testing::Values("Folder", "Nginx", "Apache"), CloudName);

TEST_P(SyncServersTest, ACloudRecordOfTheWrongKindIsDamageThatThisDeviceMends) {
    profile.SetBalance(InventoryKey::Coins, 5'000'000);
    profile.SetBalance(InventoryKey::Gems, 500);
    Launch();
    Quit();
    const std::string document = kDocument;
    const std::string kept = fmt::format("Saves/Cloud/{}.corrupt", document);
    json rest = json::parse(cloud.Read(document));
    const json purse = rest["CurrencyData"];
    rest.erase("CurrencyData");
    // The purse goes in as text, so that it can hold what a JSON library would not write.
    const auto withGems = [&](const std::string& quantity) {
        std::vector<std::string> entries;
        for (const json& entry : purse["Currencies"])
            entries.push_back(entry["Key"] == 0 ? fmt::format(R"({{"Key":0,"Quantity":{}}})", quantity) : entry.dump());
        return fmt::format(R"({{"Currencies":[{}]}})", fmt::join(entries, ","));
    };
    const std::vector<std::string> purses{
        R"({"Currencies":"lots"})",
        withGems(R"("ten")"),
        withGems("-5"),
        withGems("1e300"),
        withGems("2147483648"),
        withGems("99999999999999999999"),
        withGems("12.5"),
        fmt::format(R"({{"Currencies":{},"Currencies":[]}})", purse["Currencies"].dump()),
    };
    for (const std::string& wrong : purses) {
        const std::string text = fmt::format(R"({{"CurrencyData":{},{})", wrong, rest.dump().substr(1));
        cloud.Write(document, text);
        Launch();
        EXPECT_TRUE(WearsBadge()) << wrong;
        EXPECT_EQ(Balance(InventoryKey::Coins), 5'000'000) << wrong;
        EXPECT_EQ(Balance(InventoryKey::Gems), 500) << wrong;
        EXPECT_EQ(cloud.Read(document), text) << wrong;
        EXPECT_EQ(profile.Read(kept), text) << wrong;

        OpenConflict();
        EXPECT_FALSE(IsReachable("Conflict.Cloud")) << wrong;
        Tap("Conflict.Local", 1);
        WaitForLobby();
        EXPECT_TRUE(CloudCatchesUp(profile)) << wrong;
        EXPECT_EQ(profile.Balance(InventoryKey::Coins), 5'000'000) << wrong;
        fs::remove(profile / kept);
    }
}

TEST_F(SyncTest, ANewDeviceOnAProfileThatHasWonNoStageKeepsTheFirstDevicesBuddies) {
    Launch();
    Hire();
    Quit();
    const json run = SyncedRecords(profile)["BuddyGameplayData"];
    ASSERT_FALSE(run["Buddies"].empty());

    const Profile fresh;
    Use(fresh);
    Launch();
    EXPECT_FALSE(IsReachable("Tutorial.Tap"));
    driver->Wait(11);
    Quit();
    EXPECT_EQ(CloudRecords()["BuddyGameplayData"], run);

    Use(profile);
    Launch();
    EXPECT_EQ(SyncedRecords(profile)["BuddyGameplayData"], run);
    EXPECT_TRUE(IsReachable("Card0.Attack")) << "the Pig is still hired";
}

TEST_F(SyncTest, AFirstMeetingWithACloudThatIsAheadOnlyInStageAsksAndShowsTheStages) {
    const Profile elsewhere;
    elsewhere.SkipTutorial();
    elsewhere.SetBalance(InventoryKey::Coins, 123'456);
    elsewhere.PatchSave("BuddyGameplayData", {{"CurrentStage", 9}});
    elsewhere.PatchSave("ShopData", {{"gateLevel", 7}});
    Use(elsewhere);
    Launch();
    Quit();

    // The same profile, but for the stage and the gate, on a device that has never met the cloud.
    fs::copy(elsewhere / "Saves", profile / "Saves",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", 0}});
    profile.PatchSave("ShopData", {{"gateLevel", 1}});
    Use(profile);
    Launch();
    EXPECT_TRUE(WearsBadge());
    EXPECT_EQ(CloudRecords()["BuddyGameplayData"]["CurrentStage"], 9);

    OpenConflict();
    EXPECT_THAT(Texts("Local.Stage"), testing::ElementsAre("Stage 1"));
    EXPECT_THAT(Texts("Cloud.Stage"), testing::ElementsAre("Stage 10"));
    EXPECT_THAT(Texts("Local.Coins"), testing::ElementsAre("123K"));
    EXPECT_THAT(Texts("Cloud.Coins"), testing::ElementsAre("123K"));
    Inspect("conflict-stage-coins");
    Tap("Conflict.Cloud", 1);
    WaitForLobby();
    EXPECT_EQ(profile.Save("BuddyGameplayData")["CurrentStage"], 9);
    EXPECT_EQ(profile.Save("ShopData")["gateLevel"], 7);
    EXPECT_EQ(profile.Balance(InventoryKey::Coins), 123'456);
}

// Two sides that the short forms would show alike, such as coins that both round to "900K", or the same stage with
// another run. What tells nothing apart stays short.
TEST_F(SyncTest, TheConflictViewShowsWhatTheShortFormsWouldHide) {
    struct Buddy {
        const char* name;
        int attack, health;
    };
    const auto run = [](std::vector<Buddy> buddies, int chi = 0) {
        json slots = json::array();
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const Buddy buddy = slot < buddies.size() ? buddies[slot] : Buddy{"", 0, 0};
            slots.push_back({{"name", buddy.name},
                             {"levelAtk", buddy.attack},
                             {"levelHp", buddy.health},
                             {"evoChoice", json::array()},
                             {"evoOffer", json::array()}});
        }
        return json{{"Buddies", slots}, {"LevelChiUpgrade", chi}};
    };
    struct Side {
        int coins;
        json run;
        const char* coinsShown;
        const char* stageShown;
    };
    struct Case {
        Side local, cloud;
    };
    const Case cases[]{
        {{899'558, run({{"Pig", 3, 1}}), "899 558", "Stage 1\nPig Lv3"},
         {899'800, run({{"Pig", 1, 1}}), "899 800", "Stage 1\nPig Lv1"}},
        {{5'000, run({{"Pig", 5, 2}, {"Rooster", 5, 3}}), "5 000", "Stage 1\nPig HP Lv2, Rooster HP Lv3"},
         {5'000, run({{"Pig", 5, 2}, {"Rooster", 5, 1}}), "5 000", "Stage 1\nPig HP Lv2, Rooster HP Lv1"}},
        {{5'000, run({{"Rooster", 4, 3}, {"Pig", 4, 3}}, 3), "5 000", "Stage 1\nChi Lv3"},
         {5'000, run({{"Rooster", 4, 3}, {"Pig", 4, 3}}, 2), "5 000", "Stage 1\nChi Lv2"}},
        {{5'000, run({{"Pig", 1, 1}}), "5 000", "Stage 1\nPig Lv1"}, {5'000, run({}), "5 000", "Stage 1\nNo buddies"}},
    };
    for (const Case& shown : cases) {
        const Profile elsewhere, here;
        elsewhere.SkipTutorial();
        elsewhere.SetBalance(InventoryKey::Coins, shown.cloud.coins);
        elsewhere.PatchSave("BuddyGameplayData", shown.cloud.run);
        Use(elsewhere);
        Launch();
        Quit();

        // The same profile but for the coins and the run, on a device that has never met the cloud.
        fs::copy(elsewhere / "Saves", here / "Saves",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        here.SetBalance(InventoryKey::Coins, shown.local.coins);
        here.PatchSave("BuddyGameplayData", shown.local.run);
        Use(here);
        Launch();
        ASSERT_TRUE(WearsBadge()) << shown.local.stageShown;
        OpenConflict();
        for (const auto& [screen, side] : {std::pair{"Local", shown.local}, {"Cloud", shown.cloud}}) {
            EXPECT_THAT(Texts(fmt::format("{}.Coins", screen)), testing::ElementsAre(side.coinsShown));
            EXPECT_THAT(Texts(fmt::format("{}.Stage", screen)), testing::ElementsAre(side.stageShown));
        }
        EXPECT_EQ(Texts("Local.Gems"), Texts("Cloud.Gems"));
        Inspect(fmt::format("conflict-hidden-{}", &shown - cases));
        Quit();
        fs::remove(cloud / kDocument);
    }
}

TEST_F(SyncTest, AnUploadWhoseAnswerNeverCameIsNoConflictAfterAKill) {
    Serve(WebDavServer::Kind::Apache);
    Launch();
    Quit();
    const DelayingProxy proxy(options.platform.cloud, std::chrono::seconds(3));
    Process game = Elsewhere(profile, proxy.Url(), Process::Fed{});
    for (const char* command : {"until Card0.Add", "tap Card0.Add", "until Card0.Hire0", "tap Card0.Hire0"})
        ASSERT_TRUE(Play(game, command)) << game.Errors();
    // The game goes on a second at a time until the server has stored the hire and its answer is held back.
    const auto hireStored = [&] {
        return proxy.HeldAnswers() > 0 && !CloudRecords()["BuddyGameplayData"]["Buddies"].empty();
    };
    for (int second = 0; second < 600 && !hireStored(); ++second) ASSERT_TRUE(Play(game, "wait 1")) << game.Errors();
    ASSERT_TRUE(hireStored());
    // Then the device spends coins again while it waits for that answer.
    ASSERT_TRUE(Play(game, "until Card0.Attack"));
    ASSERT_TRUE(Play(game, "tap Card0.Attack"));
    const auto coins = [](const json& purse) { return BalanceIn(purse, InventoryKey::Coins); };
    ASSERT_LT(coins(profile.Save("CurrencyData")), coins(CloudRecords()["CurrencyData"])) << game.Output();
    ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL);

    Launch();
    EXPECT_FALSE(WearsBadge());
    EXPECT_NE(Status(), SyncStatus::Conflict);
    EXPECT_TRUE(CloudCatchesUp(profile));
}

/// The profile's folder or collection lies in a share, and goes away and comes back as a share that was not mounted
/// does, leaving its mount point empty.
class GoneCloudTest : public SyncTest, public testing::WithParamInterface<std::string> {
protected:
    GoneCloudTest() {
        fs::create_directories(place);
        if (const auto kind = WebDavServer::KindNamed(GetParam())) {
            options.platform.cloud = server.emplace(cloud.Path(), *kind).Url() + "/brindlecove/";
            // Apache serves as another user, who is handed the share.
            struct stat share {};
            stat(cloud.Path().c_str(), &share);
            EXPECT_EQ(chown(place.c_str(), share.st_uid, share.st_gid), 0);
        } else {
            options.platform.cloud = place;
        }
    }

    json Held() const { return CloudRecords(fs::path("brindlecove") / kDocument); }
    void GoAway() const { fs::rename(place, cloud / "unmounted"); }
    /// Whatever was made in its place is hidden again.
    void ComeBack() const {
        fs::remove_all(place);
        fs::rename(cloud / "unmounted", place);
    }
    /// What this device last agreed on with the cloud, as the cloud holds it.
    json Agreed() const {
        const json base = json::parse(profile.Read("sync-base.json"), nullptr, false);
        const json agreed = base.is_object() ? base.value("records", json::object()) : json::object();
        json records;
        for (const auto& [type, record] : agreed.items()) records[type] = json::parse(record.get<std::string>());
        return records;
    }
    /// Once the cloud holds this device's records, and the device knows that it does.
    bool Agrees() {
        const auto agreed = [&] { return Held() == SyncedRecords(profile) && Agreed() == Held(); };
        return driver->WaitFor(agreed, kWait);
    }

    /// An upload period, and a moment for a server's document to settle.
    static constexpr float kWait = 15;

    const fs::path place = cloud / "brindlecove";
};

// nginx is told to make the collections that a PUT names, so the game must not give it the chance.
INSTANTIATE_TEST_SUITE_P(Clouds, GoneCloudTest, testing::Values("Folder", "Nginx", "Apache", "Lighttpd"), CloudName);

TEST_P(GoneCloudTest, ACloudThatGoesAndComesBackIsNotStoredMeanwhileAndCostsNothing) {
    expectedErrors.emplace_back("Failed to save data");
    for (const bool restart : {false, true}) {
        Launch();
        Hire();
        ASSERT_TRUE(Agrees()) << restart;
        const json agreed = Agreed();
        if (restart) Quit();

        GoAway();
        if (restart) Launch();
        Hire();
        EXPECT_TRUE(driver->WaitFor([] { return Status() == SyncStatus::NotStored; }, kWait)) << restart;
        EXPECT_FALSE(fs::exists(place)) << "the game made the cloud again, restart " << restart;
        EXPECT_EQ(Agreed(), agreed) << "a missing document was agreed on, restart " << restart;
        if (restart) Quit();

        ComeBack();
        const json played = Hires(profile);
        if (restart) Launch();
        EXPECT_TRUE(Agrees()) << restart;
        EXPECT_EQ(Hires(profile), played) << "the hire was lost, restart " << restart;
        EXPECT_EQ(Status(), SyncStatus::Synced) << restart;
        EXPECT_FALSE(WearsBadge()) << restart;
        Quit();
    }
}

// A share restored from a backup, or one that a sync program brought back as it was: the cloud holds a copy that this
// device agreed on before the last one.
TEST_F(SyncTest, ACloudThatHasGoneBackInTimeIsNeverTakenForAnotherDevicesProgress) {
    Launch();
    Hire();
    ASSERT_TRUE(CloudCatchesUp(profile));
    const std::string earlier = cloud.Read(kDocument);
    Hire();
    ASSERT_TRUE(CloudCatchesUp(profile));
    Quit();
    const json played = Hires(profile);

    cloud.Write(kDocument, earlier);
    Launch();
    EXPECT_FALSE(WearsBadge());
    EXPECT_EQ(Hires(profile), played);
    EXPECT_TRUE(CloudCatchesUp(profile));
}

}  // namespace
}  // namespace Brindlecove::Testing
