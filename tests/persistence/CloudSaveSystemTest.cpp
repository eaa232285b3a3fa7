/*
 * Plays one account on two scratch devices against a cloud that is either a plain folder or a
 * WebDAV server over that same folder. A test opens a launch on a device, signs in, compares the
 * local records with the cloud and then plays on by running frames; quitting makes a last upload
 * and ends the launch. The options outlive a launch, so a test changes account, network or clock
 * between two of them. What reached the cloud is read straight from the remote folder, past the
 * system under test.
 */
#include "persistence/CloudSaveSystem.h"

#include <nlohmann/json.hpp>

#include "app/CloudLink.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GeneralManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "managers/ShopManager.h"
#include "persistence/SaveLoadSystem.h"
#include "support/Hazards.h"
#include "support/Launch.h"
#include "support/WebDavServer.h"
#include "support/WorldTest.h"

namespace Brindlecove::Persistence {
namespace {

using namespace Managers;
using namespace Testing;
using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// One player with two devices, which take turns.
class CloudSaveTest : public testing::Test {
protected:
    static CloudSaveSystem& Cloud() { return CloudSaveSystem::Instance(); }
    static CurrencyManager& Purse() { return CurrencyManager::Instance(); }
    static int Gems() { return Purse().GetBalance(InventoryKey::Gems); }
    // Goes through AddCurrency with the difference, so lowering the balance from 777 to 5 adds
    // -772.
    static void SetGems(int gems) { Purse().AddCurrency(InventoryKey::Gems, gems - Gems()); }

    // The upload has to come before the reset, while the launch that carries it still exists.
    // Without a launch this does nothing, so a test may call it before Open, which calls it again.
    void Quit() {
        if (launch) Cloud().UploadBeforeQuit();
        launch.reset();
    }

    // Ends the running launch properly first: emplace alone would destroy it without its last
    // upload. The link and the data folder are set before the new launch is built from the
    // options.
    void Open(const ScratchFolder& device) {
        Quit();
        CloudSaveSystem::Link(App::CloudLink());
        options.dataDir = device.Path();
        launch.emplace(options);
    }

    /// The loading screen's work, as far as the sign-in.
    void SignIn() {
        Purse().Initialize();
        ShopManager::Instance().Initialize();
        BuddyManager::Instance().Initialize();
        GuardianManager::Instance().Initialize();
        BuddyGameplayManager::Instance().Initialize();
        HeroManager::Instance().Initialize();
        GeneralManager::Instance().Initialize();
        Cloud().Initialize();
        // Waits for an end of the sign-in, not for its success. Offline tests pass through here
        // too and look at the status afterwards.
        EXPECT_TRUE(launch->RunUntil([] { return !Cloud().Initializing(); }));
    }

    // LoadData only starts a routine. It advances with the frames, so they must run until it is
    // over before the status means anything.
    SyncStatus Compare() {
        const RoutineHandle loading = Cloud().LoadData();
        EXPECT_TRUE(launch->RunUntil([&] { return !loading.IsRunning(); }));
        return Cloud().GetSyncStatus();
    }

    // Signs in and compares again within the same launch. No Quit comes between, so whatever
    // reaches the cloud here was not sent by UploadBeforeQuit.
    SyncStatus Restart() {
        SignIn();
        return Compare();
    }

    SyncStatus Play(const ScratchFolder& device) {
        Open(device);
        return Restart();
    }

    // Gives an empty string while the cloud has no document, which some tests use to show that
    // nothing was uploaded.
    std::string Document() const { return remote.Read("wukong.json"); }

    /// -1 while the cloud has no purse.
    int CloudGems() const {
        // Parsing without exceptions turns missing or broken text into a discarded value. That
        // value contains no key, so the answer is -1 and not a throw.
        json document = json::parse(Document(), nullptr, false);
        if (!document.contains("CurrencyData")) return -1;
        return JsonSerializer()
            .Deserialize<Data::CurrencyData>(document["CurrencyData"].dump())
            .GetBalance(InventoryKey::Gems);
    }

    // Members are destroyed in reverse order: the launch goes first, while the options, the
    // server, the folders and the log it uses still stand. The options also take remote.Path() as
    // they are built, so remote must be declared above them.
    LogCapture log;
    ScratchFolder phone, tablet, remote;
    std::optional<WebDavServer> server;
    Platform::Options options{.cloud = remote.Path(), .account = "wukong"};
    std::optional<Launch> launch;
};

// Runs each of its tests once per backend. Every one starts with 777 gems in the cloud, uploaded
// by the phone, and with no launch running.
class CloudBackendsTest : public CloudSaveTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // The server hands out the remote folder itself, so Document() and remote.Write() work the
        // same for both backends. The name must match the one in the instantiation below.
        if (GetParam() == "WebDav") options.cloud = server.emplace(remote.Path()).Url();
        ASSERT_EQ(Play(phone), SyncStatus::Synced);
        SetGems(777);
        Quit();
    }
};

INSTANTIATE_TEST_SUITE_P(Backends, CloudBackendsTest, testing::Values("Folder", "WebDav"),
                         [](const auto& info) { return info.param; });

TEST_P(CloudBackendsTest, OneDeviceUploadsSixRecordsAndNeverConflictsWithItself) {
    const json document = json::parse(Document());
    EXPECT_EQ(document.size(), 6u);
    EXPECT_THAT(Document(), Not(HasSubstr("_id")));

    EXPECT_EQ(Play(phone), SyncStatus::Synced);
    EXPECT_EQ(Gems(), 777);
    SetGems(778);
    // The new balance has to go up during this second sign-in and comparison, as the launch has
    // not quit.
    EXPECT_EQ(Restart(), SyncStatus::Synced);
    EXPECT_EQ(CloudGems(), 778);
}

TEST_P(CloudBackendsTest, PickingTheCloudBringsTheProfileToASecondDevice) {
    const std::string before = Document();
    Open(tablet);
    SignIn();
    SetGems(5);
    // More than twice the 11 seconds that suffice for an upload in other tests. The document must
    // stay as it was both before the comparison and during the conflict.
    launch->RunSeconds(25);
    EXPECT_EQ(Compare(), SyncStatus::Conflict);
    SetGems(6);
    launch->RunSeconds(25);
    EXPECT_EQ(Document(), before);
    // Conflicts are told apart by record: the purses differ, 6 against 777, while the hero data is
    // the same on both sides.
    EXPECT_TRUE(Cloud().CheckConflictWithLocal(Purse().Data()));
    EXPECT_FALSE(Cloud().CheckConflictWithLocal(HeroManager::Instance().Data()));
    EXPECT_EQ(Cloud().GetCloudData<Data::CurrencyData>()->GetBalance(InventoryKey::Gems), 777);

    Cloud().PickSaveData(false);
    EXPECT_EQ(Restart(), SyncStatus::Synced);
    EXPECT_EQ(Play(tablet), SyncStatus::Synced);
    EXPECT_EQ(Gems(), 777);
    EXPECT_EQ(CloudGems(), 777);
}

TEST_P(CloudBackendsTest, PickingTheLocalSideReplacesTheCloudCopyAndTheOtherDeviceFollows) {
    Open(tablet);
    SignIn();
    SetGems(5);
    EXPECT_EQ(Compare(), SyncStatus::Conflict) << "played before it ever saw the cloud";
    // Play quits the tablet first, so this also shows that the last upload of a device in conflict
    // leaves the cloud at 777, and that a restart does not forget the conflict.
    EXPECT_EQ(Play(tablet), SyncStatus::Conflict);
    EXPECT_EQ(CloudGems(), 777);

    Cloud().PickSaveData(true);
    EXPECT_EQ(Restart(), SyncStatus::Synced);
    EXPECT_EQ(CloudGems(), 5);
    // The phone's own records still equal its last upload, so the tablet's 5 gems are plain news
    // to it and replace its 777 without a question.
    EXPECT_EQ(Play(phone), SyncStatus::Synced) << "the phone has changed nothing since its last upload";
    EXPECT_EQ(Gems(), 5);
}

TEST_P(CloudBackendsTest, AnUploadNeverReplacesADocumentThatThisDeviceHasNotSeen) {
    EXPECT_EQ(Play(phone), SyncStatus::Synced);
    json elsewhere = json::parse(Document());
    elsewhere["GuardianPlayerData"]["beatenCount"] = 3;
    // Changes the cloud behind the back of a phone that has just synced. The 12 gems then ask for
    // an upload, which must find the foreign document and turn into a conflict.
    remote.Write("wukong.json", elsewhere.dump());
    SetGems(12);
    launch->RunSeconds(11);
    EXPECT_EQ(Cloud().GetSyncStatus(), SyncStatus::Conflict);
    EXPECT_EQ(json::parse(Document()), elsewhere);
    EXPECT_EQ(Cloud().GetCloudData<Data::GuardianPlayerData>()->beatenCount, 3);
    Quit();
    // The upload at the quit is held to the same rule as the timed one. Afterwards the phone
    // starts in conflict with its 12 gems intact.
    EXPECT_EQ(json::parse(Document()), elsewhere);

    EXPECT_EQ(Play(phone), SyncStatus::Conflict);
    EXPECT_EQ(Gems(), 12);
}

TEST_P(CloudBackendsTest, ADeviceInConflictReadsTheCloudAgainSoThatKeepingItsSideIsNotRefused) {
    Open(tablet);
    SignIn();
    SetGems(5);
    EXPECT_EQ(Compare(), SyncStatus::Conflict);
    // The phone goes on playing meanwhile.
    json elsewhere = json::parse(Document());
    elsewhere["GuardianPlayerData"]["beatenCount"] = 3;
    remote.Write("wukong.json", elsewhere.dump());
    // Gives the conflict time to read the cloud again. The choice below then rests on the document
    // with beatenCount 3; resting on the older one, the upload would count as replacing something
    // unseen.
    launch->RunSeconds(11);
    EXPECT_EQ(Cloud().GetCloudData<Data::GuardianPlayerData>()->beatenCount, 3) << "what the player is shown";
    EXPECT_EQ(Cloud().GetSyncStatus(), SyncStatus::Conflict);

    Cloud().PickSaveData(true);
    launch->RunSeconds(2);
    EXPECT_EQ(Cloud().GetSyncStatus(), SyncStatus::Synced);
    EXPECT_EQ(CloudGems(), 5);
}

TEST_P(CloudBackendsTest, NoSecretReachesAFileOrTheLog) {
    std::string written;
    // Collects the log lines in the same string as the files below, so that one search covers
    // both.
    Log::SetSink([&](Log::Level, std::string_view line) { written += line; });
    Play(phone);
    SetGems(1);
    // Copied while the launch runs, since the tokens are needed after it has gone.
    const Data::GeneralData general = GeneralManager::Instance().Data();
    Quit();
    // The sink refers to a local string and must be taken out before that string dies.
    Log::SetSink({});

    for (const ScratchFolder* folder : {&phone, &remote}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder->Path()))
            written += folder->Read(file);
    }
    // Shows that the files were really gathered. Without it the checks below would also pass on an
    // empty string.
    EXPECT_THAT(written, HasSubstr(R"("CloudPlayerId":"wukong")"));
    for (const std::string& secret :
         {general.GooglePlayToken, general.CloudAccessToken, std::string(WebDavServer::kPassword)}) {
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    }
}

TEST_F(CloudSaveTest, TheFreeKeyOfANewDayIsProgressAndNotAConflict) {
    Play(phone);
    {
        // The unit ends with this block, so the spent keys are saved before the quit. Spending the
        // whole balance leaves 0, which makes the 1 below the new day's key.
        const Persistence::SaveUnit challenge;
        Purse().SpendCurrency(InventoryKey::BossKey, Purse().GetBalance(InventoryKey::BossKey), challenge);
    }
    Quit();
    const std::string before = Document();

    options.startTime = Platform::Calendar::Parse("2027-01-17T09:00:00");
    EXPECT_EQ(Play(phone), SyncStatus::Synced);
    EXPECT_EQ(Purse().GetBalance(InventoryKey::BossKey), 1);
    Quit();
    // The granted key was uploaded as ordinary progress of this device.
    EXPECT_NE(Document(), before);
}

TEST_F(CloudSaveTest, ANewDeviceTakesTheCloudCopyOverAndFillsInWhatItLacks) {
    // The cloud has one known record and one key that no type claims. The unknown key must cause a
    // warning and still be in the document after the phone's own upload.
    remote.Write("wukong.json", R"({"GuardianPlayerData":{"damageProgress":9},"Future":{"a":1}})");
    EXPECT_EQ(Play(phone), SyncStatus::Synced);
    EXPECT_THAT(log.warnings, Contains("No saveable type found for key: Future"));
    EXPECT_EQ(GuardianManager::Instance().Data().damageProgress, 9);
    SetGems(42);
    Quit();
    EXPECT_EQ(CloudGems(), 42);
    EXPECT_THAT(Document(), HasSubstr(R"("damageProgress":9)"));
    EXPECT_THAT(Document(), HasSubstr(R"("Future":{"a":1})"));
}

TEST_F(CloudSaveTest, AProfileThatHasWonAStageIsPastTheTutorialOnTheDeviceThatTakesItOver) {
    Play(tablet);
    BuddyGameplayManager::Instance().Data().CurrentStage = 9;
    BuddyGameplayManager::Instance().Save();
    Quit();

    // The phone's player began the tutorial before signing in to the same account.
    Open(phone);
    launch->services.preferences.SetInt("TutorialPhaseType", 3);
    SignIn();
    // Gives the phone progress of its own. An untouched device would take the cloud copy over
    // without asking, as in the test above.
    SetGems(1);
    EXPECT_EQ(Compare(), SyncStatus::Conflict);
    Cloud().PickSaveData(false);
    EXPECT_EQ(BuddyGameplayManager::Instance().Data().CurrentStage, 9);
    // Taking the cloud's profile also moves the stored phase from 3 to 16, at once and without a
    // restart. The phase lives in the preferences, not in the cloud document.
    EXPECT_EQ(launch->services.preferences.GetInt("TutorialPhaseType"), 16);
}

TEST_F(CloudSaveTest, ADamagedCloudCopyIsAConflictAndIsKeptOnTheDevice) {
    // The digits alone fill kMaxSize, so the text around them takes the document past the limit.
    const std::string large = R"({"HeroData":")" + std::string(Platform::Files::kMaxSize, '7') + R"("})";
    // Here the outer document is valid JSON, and the excessive nesting hides in the string that
    // holds the record.
    const std::string nestedText = json{{"HeroData", DeeplyNested("Slots")}}.dump();
    for (const std::string& text : std::vector<std::string>{"", "{ not json", "[1]", R"({"HeroData":7})",
                                                            DeeplyNested("HeroData"), nestedText, large}) {
        remote.Write("wukong.json", text);
        EXPECT_EQ(Play(phone), SyncStatus::Conflict);
        EXPECT_TRUE(Cloud().IsCloudDamaged());
        // A local change would normally ask for an upload. Neither the 25 seconds nor the quit may
        // send it over a damaged copy.
        SetGems(Gems() + 1);
        launch->RunSeconds(25);
        Quit();
        EXPECT_TRUE(remote.Read("wukong.json") == text || text == large);
        const std::string kept = phone.Read("Saves/Cloud/wukong.json.corrupt");
        // The kept copy is the start of the document, up to kMaxSize: the 10 characters of "{ not
        // json" are kept whole, the large text is cut.
        EXPECT_TRUE(text.starts_with(kept) && kept.size() == std::min(text.size(), Platform::Files::kMaxSize));
        // Clears the name for the next text, so that each round checks its own copy.
        std::filesystem::remove(phone / "Saves/Cloud/wukong.json.corrupt");
    }
}

TEST_F(CloudSaveTest, TheRecordOfASyncIsSavedAsSurelyAsTheProfile) {
    const std::filesystem::path record = phone / "sync-base.json";
    Play(phone);
    // A start moves aside what stands there; one that comes while the game runs stops the writes.
    std::filesystem::remove(record);
    // A directory with something inside cannot be replaced by a file, so each write of the record
    // fails until it is removed.
    std::filesystem::create_directories(record / "in the way");
    SetGems(3);
    launch->RunSeconds(11);
    EXPECT_EQ(CloudGems(), 3);
    // The record is written beside the game: that it failed is known once its write is over.
    SaveLoadSystem::Instance().Settle();
    EXPECT_TRUE(SaveLoadSystem::Instance().IsFailing()) << "the notice shows";

    std::filesystem::remove_all(record);
    // No new change is made: the failed write is tried again by itself.
    launch->RunSeconds(3);
    EXPECT_FALSE(SaveLoadSystem::Instance().IsFailing());
    // Played on without a network, up to the end.
    launch->services.device.SetReachable(false);
    // Quit cannot send this, so the cloud stays at 3 while the device holds 4.
    SetGems(4);
    Quit();

    // The record says that 3 was agreed on, so only the device has moved on. Without it, 3 against
    // 4 would look like two devices at odds.
    EXPECT_EQ(Play(phone), SyncStatus::Synced) << "the cloud holds what this device last agreed on";
    Quit();
    EXPECT_EQ(CloudGems(), 4);
}

TEST_F(CloudSaveTest, AnUploadGoesOnceItsNoteIsDownAndNoFrameWritesTheNotes) {
    Play(phone);
    launch->RunSeconds(11);
    WritesIn writes(phone.Path());
    // Whether the notes on the disk know the cloud's purse for this device's own, from before the request went.
    const auto noted = [&] {
        const json purse = json::parse(Document())["CurrencyData"];
        const auto holds = [&](const json& records) {
            return records.contains("CurrencyData") && json::parse(records["CurrencyData"].get<std::string>()) == purse;
        };
        const json sentNote = json::parse(phone.Read("sync-sent.json"), nullptr, false);
        const json baseNote = json::parse(phone.Read("sync-base.json"), nullptr, false);
        return std::ranges::any_of(sentNote.value("uploads", json::array()), holds) ||
               holds(baseNote.value("records", json::object()));
    };

    SetGems(5);
    {
        // On a disk that is slow to answer, the note is the first file of the folder that the game writes.
        const SlowFirstOpen slow(phone.Path(), std::chrono::milliseconds(500));
        // The cloud is checked after every step, so the notes are read right when the purse
        // arrives and not some frames later. The limit of 720 rounds ends a run whose upload never
        // comes.
        for (int frame = 0; frame < 12 * 60 && CloudGems() != 5; ++frame) launch->RunFrames();
        ASSERT_EQ(CloudGems(), 5);
        // Confirms that the delay really struck; otherwise the order would have been shown on a
        // quick disk only.
        EXPECT_TRUE(slow.Held());
        EXPECT_TRUE(noted()) << "the upload reached the cloud before its note reached the disk";
    }
    launch->RunSeconds(1);
    EXPECT_EQ(Cloud().GetSyncStatus(), SyncStatus::Synced);
    // The frames run on the test's own thread, so a note written by a frame would be listed here.
    EXPECT_THAT(writes.ByThisThread(), Each(Not(HasSubstr("sync-")))) << "a frame waited for the disk";
}

TEST_F(CloudSaveTest, AnotherAccountOnTheSameDeviceFillsItsOwnCloudCopy) {
    Play(phone);
    SetGems(5);
    Quit();
    options.account = "bajie";
    // The device still has the record of its syncs with the first account. That must not count for
    // the second one, whose empty cloud takes the 5 gems without a conflict.
    EXPECT_EQ(Play(phone), SyncStatus::Synced);
    launch->RunSeconds(11);
    EXPECT_EQ(Cloud().GetSyncStatus(), SyncStatus::Synced);
    Quit();
    EXPECT_THAT(remote.Read("bajie.json"), HasSubstr(R"({"Key":0,"Quantity":5})"));
}

TEST_F(CloudSaveTest, OneCopyOfEachDamagedDocumentIsKeptHoweverOftenItIsRead) {
    const std::string large = R"({"HeroData":")" + std::string(Platform::Files::kMaxSize, '7') + R"("})";
    for (const bool webDav : {false, true}) {
        if (webDav) options.cloud = server.emplace(remote.Path()).Url();
        for (const std::string& text : {std::string("{ not json"), large}) {
            remote.Write("wukong.json", text);
            // Every start reads the damaged document, and so does the conflict while the seconds
            // pass.
            for (int start = 0; start < 3; ++start) {
                EXPECT_EQ(Play(phone), SyncStatus::Conflict);
                launch->RunSeconds(25);
            }
            Quit();
        }
        // Two different texts make two copies, however many reads there were.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(phone / "Saves/Cloud"), {}), 2) << webDav;
        std::filesystem::remove_all(phone / "Saves/Cloud");
    }
}

TEST_F(CloudSaveTest, OnlyTheLastFewDamagedDocumentsAreKept) {
    // A network that answers every read with another sign-in page, while the conflict has the cloud read again.
    const auto page = [](int visit) {
        return fmt::format("<html>Sign in to the harbour's network ({})</html>", visit);
    };
    remote.Write("wukong.json", page(0));
    EXPECT_EQ(Play(phone), SyncStatus::Conflict);
    for (int visit = 1; visit < 8; ++visit) {
        remote.Write("wukong.json", page(visit));
        // Long enough for the conflict to read the cloud again, so that each page is seen before
        // the next replaces it.
        launch->RunSeconds(11);
    }
    std::vector<std::string> kept;
    for (const auto& copy : std::filesystem::directory_iterator(phone / "Saves/Cloud"))
        kept.push_back(Platform::Files::Read(copy.path()).text);
    // Of the pages 0 to 7 the three newest stay. A directory has no fixed order, hence the
    // unordered match.
    EXPECT_THAT(kept, testing::UnorderedElementsAre(page(5), page(6), page(7)));
}

TEST_F(CloudSaveTest, AFailedUploadStaysQueuedAndThePlayerIsToldOfIt) {
    Play(phone);
    std::vector<SyncStatus> told;
    launch->RunFrames();
    Cloud().OnSyncStatusChanged.Subscribe(Cloud(), [&](SyncStatus status) { told.push_back(status); });
    SetGems(1);
    {
        const FullDisk full;
        launch->RunSeconds(11);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to save data: ")));
    // The disk has room again and nothing new was changed, so only the queued upload can bring the
    // 1 gem.
    launch->RunSeconds(10);
    EXPECT_EQ(CloudGems(), 1);
    // A folder that cannot take the upload answers all the same.
    EXPECT_THAT(told, ElementsAre(SyncStatus::NotStored, SyncStatus::Synced));
}

TEST_F(CloudSaveTest, AChangeDuringAnUploadGoesWithTheNextOne) {
    // Nothing has gone up yet, so CloudGems() is -1 until the first upload arrives and ends the
    // loop.
    Play(phone);
    // A change in every frame, up to the one in which an upload is seen to have arrived.
    for (int gems = 1; gems < 1000 && CloudGems() < 0; ++gems) {
        SetGems(gems);
        launch->RunFrames();
    }
    // The upload carries the balance of an earlier frame. The changes made while it was under way
    // must still count as unsent.
    EXPECT_LT(CloudGems(), Gems());
    launch->RunSeconds(11);
    EXPECT_EQ(CloudGems(), Gems());
}

TEST_F(CloudSaveTest, ChangesWaitForTheNetwork) {
    Play(phone);
    launch->services.device.SetReachable(false);
    SetGems(3);
    launch->RunSeconds(25);
    EXPECT_EQ(Cloud().GetSyncStatus(), SyncStatus::Offline);
    // Must return without a network too, and leave no document behind.
    Cloud().UploadBeforeQuit();
    EXPECT_EQ(Document(), "");

    launch->services.device.SetReachable(true);
    launch->RunSeconds(11);
    EXPECT_EQ(CloudGems(), 3);
}

TEST_F(CloudSaveTest, AQuitGivesUpOnASilentServerLongBeforeTheRequestWould) {
    options.cloud = server.emplace(remote.Path()).Url();
    options.requestTimeLimit = 10;
    ASSERT_EQ(Play(phone), SyncStatus::Synced);
    SetGems(4);
    server->Hang();
    Quit();
    // A request that ran to its limit of 10 seconds would have logged an error, so an empty log
    // shows that the quit gave up earlier.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << "the quit sat the request out";
    EXPECT_EQ(Document(), "");

    Open(phone);
    // No sign-in here: the 4 gems can only come from the device's own save.
    Purse().Initialize();
    EXPECT_EQ(Gems(), 4);
}

TEST_F(CloudSaveTest, ProgressMadeOfflineGoesUpAtTheNextStart) {
    Play(phone);
    SetGems(1);
    Quit();

    options.offline = true;
    Play(phone);
    // An offline start logs errors, which are expected and not part of this test.
    log.TakeErrors();
    SetGems(2);
    Quit();

    options.offline = false;
    // The cloud still holds the 1 that this device uploaded, so its 2 gems are newer and no
    // conflict.
    EXPECT_EQ(Play(phone), SyncStatus::Synced);
    EXPECT_EQ(Gems(), 2);
    Quit();
    EXPECT_EQ(CloudGems(), 2);
}

TEST_F(CloudSaveTest, EverySignInEndsInSuccessOrFailure) {
    options.account = "";
    options.offline = true;
    EXPECT_EQ(Play(phone), SyncStatus::Offline);
    EXPECT_EQ(Cloud().Status(), CloudServiceStatus::Failed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No internet connection available.", "Player is not signed in."));

    Platform::Device& device = launch->services.device;
    device.SetReachable(true);
    SignIn();
    EXPECT_TRUE(Cloud().Initialized());
    // An id is received even though the options name no account.
    EXPECT_FALSE(GeneralManager::Instance().Data().CloudPlayerId.empty());

    // The connection drops half way; the failure is heard once, however often the service has been started.
    Cloud().Initialize();
    Cloud().Initialize();
    EXPECT_TRUE(Cloud().Initializing());
    device.SetReachable(false);
    launch->RunFrames(10);
    EXPECT_EQ(Cloud().Status(), CloudServiceStatus::Failed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("SignInFailed : ")));

    // The service never answers.
    device.SetReachable(true);
    Cloud().Initialize();
    // Steps the world alone and not the launch, so the sign-in waits unanswered through 11 * 60
    // frames of 1/60 s, 11 seconds of game time.
    for (int frame = 0; frame < 11 * 60; ++frame) launch->world.RunFrame(1.f / 60);
    EXPECT_EQ(Cloud().Status(), CloudServiceStatus::Failed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("in time")));
}

}  // namespace
}  // namespace Brindlecove::Persistence
