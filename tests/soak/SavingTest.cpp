/*
 * Checks that the game's saves come through kills, full disks, read-only folders and unreadable
 * files. The kill tests play in a separate process, wait until it has begun to work, end it with
 * SIGKILL and then judge the files it left. The others run the game in this process and make
 * writing or reading fail around it. SavingTest prepares a rich profile and lets the game start
 * and quit on it once before each of its tests.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "managers/GuardianManager.h"
#include "persistence/SaveLoadSystem.h"
#include "soak/SoakTest.h"
#include "support/Hazards.h"
#include "support/Launch.h"
#include "support/Process.h"
#include "ui/header/SaveNotice.h"

namespace Brindlecove::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Sees another process begin to write the files in some folders.
class WriteWatch {
public:
    // A watch covers a folder but not those below it, so each folder that holds a file of interest
    // has to be named. Events queue from here on, which is why the watch must exist before the
    // process it observes starts.
    explicit WriteWatch(const std::set<fs::path>& folders) {
        for (const fs::path& folder : folders) inotify_add_watch(events.fd, folder.c_str(), IN_CREATE);
    }
    ~WriteWatch() { close(events.fd); }

    /// False if the writes stop coming before there were that many.
    bool WaitFor(int writes) {
        constexpr int kPatienceMilliseconds = 120'000;
        // The buffer holds at least one event with the longest name. A read may bring several
        // shorter ones and still counts as one, so on success at least that many files have been
        // created. The two minutes of patience start afresh for each read.
        for (alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1]; writes > 0; --writes)
            if (poll(&events, 1, kPatienceMilliseconds) <= 0 || read(events.fd, event, sizeof event) <= 0) return false;
        return true;
    }

private:
    pollfd events{inotify_init1(IN_CLOEXEC), POLLIN};
};

/// While this exists, the process can make files but put nothing in them.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays as it was, since an ordinary
        // process could not raise it again in the destructor.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead. Members are initialised before the constructor's body,
    // so the signal is already ignored when the limit falls, and the destructor lifts the limit
    // before it brings the old handler back.
    sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
};

class SavingTest : public SoakTest {
protected:
    SavingTest() {
        Enrich(profile, 10);
        Launch();
        Quit();
    }

    Files Documents() const {
        Files files = Saves();
        for (const char* name : {"preferences.json", "cloud/wanderer.json"}) files[name] = profile.Read(name);
        return files;
    }

    /// A script for the driver that changes one record after another, round and round, in an order of its own.
    static std::string Errands(std::mt19937& generator) {
        std::vector<std::vector<std::string>> errands{
            {"Tab.Hero", "Hero.Pouch", "Pouch.LevelUp", "Pouch.Close"},
            {"Tab.Buddy", "Buddy.Upgrade", "Abilities.LevelUp", "Abilities.Close"},
            {"Tab.Battle", "Card2.Add", "Card2.Hire0", "Card2.Attack", "Card2.Remove"},
            {"Tab.Battle", "Settings.Open", "Settings.Vibration", "Settings.Close"},
            {"Tab.Boss", "Guardian.Choose", "Guardian.Start", "Battle.Speed", "Skill.0", "Skill.1", "Battle.Exit"}};
        std::string script = "until Tab.Hero\n";
        for (int round = 0; round < 50; ++round) {
            // Whole errands change places, but the taps within one keep their order, since a page
            // has to be open before its buttons can be reached. A round has 24 taps, so the script
            // has 1,200.
            std::ranges::shuffle(errands, generator);
            for (const std::vector<std::string>& errand : errands)
                for (const std::string& control : errand)
                    script += fmt::format("until {0} 5\ntap {0}\nwait 0.4\n", control);
        }
        return script;
    }
};

TEST_F(SavingTest, AKillInTheMiddleOfASaveLeavesEveryFileWhole) {
    const Files first = Documents();
    std::set<fs::path> folders;
    for (const auto& [name, text] : first) folders.insert((profile / name).parent_path());

    std::mt19937 generator(seed);
    const int kills = Setting("BRINDLECOVE_KILLS", 4);
    int cutOff = 0;
    // Nothing is restored between kills, so each new process starts from whatever the last one
    // left.
    for (int kill = 0; kill < kills; ++kill) {
        WriteWatch watch(folders);
        Process game(
            {Program("brindlecove-drive"), "--data-dir", profile.Path(), "--account", options.platform.account},
            Errands(generator));
        // The kill comes after 1 to 20 counted creations, and half the time up to 499 microseconds
        // later still, so that it falls at different points of a write.
        ASSERT_TRUE(watch.WaitFor(1 + generator() % 20)) << game.Errors();
        if (generator() % 2) std::this_thread::sleep_for(std::chrono::microseconds(generator() % 500));
        ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL) << game.Errors();

        for (const auto& [name, text] : first)
            ASSERT_TRUE(nlohmann::json::accept(profile.Read(name))) << name << " after kill " << kill;
        for (const auto& entry : fs::recursive_directory_iterator(profile.Path())) {
            ASSERT_THAT(entry.path().string(), testing::Not(testing::HasSubstr(".corrupt")));
            // A leftover .tmp file counts only if it is no older than the log, which leaves out
            // those from earlier kills once the log has been written again. The number is
            // reported, not asserted.
            cutOff += entry.path().string().find(".tmp") != std::string::npos &&
                      entry.last_write_time() >= fs::last_write_time(profile / "brindlecove.log");
        }
    }
    fmt::print("{} kills, {} of them with a file half written\n", kills, cutOff);

    // What the kills left lying about is in nobody's way.
    Launch();
    FindTheWayToARun();
    EXPECT_GT(profile.Balance(InventoryKey::Gems), 1'000'000);
}

// A purchase touches two files, the purse first and then the record that shows what was bought.
// The kill is aimed at the gap between them, and the next launch has to leave both changed or
// neither.
TEST_F(SavingTest, AKillAsSoonAsThePurseIsSavedLeavesEveryPurchaseWholeOrUndone) {
    /// What the taps buy, and where in the saves it shows.
    struct Purchase {
        const char* kind;
        std::vector<std::string> taps;
        const char* record;
        const char* field;
    };
    const Purchase purchases[] = {
        {"hire", {"Tab.Battle", "Card2.Add", "Card2.Hire0"}, "BuddyGameplayData", "/Buddies"},
        {"card attack", {"Tab.Battle", "Card0.Attack"}, "BuddyGameplayData", "/Buddies/0"},
        {"card health", {"Tab.Battle", "Card0.Health"}, "BuddyGameplayData", "/Buddies/0"},
        {"evolution", {"Tab.Battle", "Card1.Attack"}, "BuddyGameplayData", "/Buddies/1"},
        {"Chi level", {"Tab.Battle", "Battle.Chi"}, "BuddyGameplayData", "/LevelChiUpgrade"},
        {"rod level", {"Tab.Hero", "Hero.Rod", "Slot.LevelUp"}, "HeroData", "/Slots/0"},
        {"crown level", {"Tab.Hero", "Hero.Crown", "Slot.LevelUp"}, "HeroData", "/Slots/2"},
        {"pouch", {"Tab.Hero", "Hero.Pouch", "Pouch.LevelUp"}, "HeroData", "/PouchLevel"},
        {"buddy level", {"Tab.Buddy", "Buddy.Upgrade", "Abilities.LevelUp"}, "BuddyData", "/Levels"},
        {"gear summon", {"Tab.Shop", "Shop.Specials", "Gate.Summon1"}, "HeroData", "/OwnedItems"},
    };
    // The Pig stands one tap short of an evolution.
    json party = profile.Save("BuddyGameplayData")["Buddies"];
    party[1].update({{"levelAtk", 10}});
    profile.PatchSave("BuddyGameplayData", {{"Buddies", party}});
    const Files first = Saves();
    const fs::path kPurse = "Saves/CurrencyData/CurrencyDataSave.json";
    const auto purse = [&] { return profile.Save("CurrencyData")["Currencies"]; };

    const int tries = Setting("BRINDLECOVE_KILLS", 3);
    for (const Purchase& purchase : purchases) {
        const auto bought = [&] { return profile.Save(purchase.record).at(json::json_pointer(purchase.field)); };
        // A slow machine may let the second save through before the kill lands, so the kills go on, up to four times
        // as many, until one has come between the two.
        int between = 0, attempt = 0;
        // With 3 tries the loop makes at least 3 attempts. If none of them has hit the gap it goes
        // on, and stops at the first hit or after 12.
        for (; attempt < tries || (between == 0 && attempt < 4 * tries); ++attempt) {
            for (const auto& [name, text] : first) profile.Write(name, text);
            const json pursed = purse(), had = bought();
            const std::string purseText = profile.Read(kPurse);
            std::string script;
            for (const std::string& control : purchase.taps)
                script += fmt::format("until {0} 10\ntap {0}\nwait 0.4\n", control);

            // The watch is set up before the process starts so that no rename is missed, and the
            // long wait at the end of the script keeps the process alive for the kill.
            RenameWatch watch(profile / kPurse.parent_path(), kPurse.filename());
            Process game({Program("brindlecove-drive"), "--data-dir", profile.Path(), "--account",
                          options.platform.account, "--now", "2027-01-15T12:30:00"},
                         script + "wait 3600\n");
            ASSERT_TRUE(watch.WaitUntil([&] { return profile.Read(kPurse) != purseText; }))
                << purchase.kind << game.Output() << game.Errors();
            ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL);
            // The kill came after the coins had gone, and before what they bought had been saved.
            between += purse() != pursed && bought() == had;

            // The launch gives the game the chance to settle a purchase that was cut in two, and
            // quitting comes before the files are compared. Coins gone with nothing bought gives
            // true against false and fails, and so does the reverse.
            Launch();
            Quit();
            EXPECT_EQ(purse() != pursed, bought() != had) << purchase.kind << ", try " << attempt;
        }
        fmt::print("{}: {} of {} kills came between the two saves\n", purchase.kind, between, attempt);
        EXPECT_GT(between, 0) << purchase.kind;
    }
}

// Here the two halves lie in preferences.json and the purse file. Either may change first, so the
// watch covers both and is satisfied as soon as the mark or the gift differs.
TEST_F(SavingTest, AKillAsSoonAsADailyClaimTouchesTheDiskLeavesItWholeOrUndone) {
    /// Where a claim is marked, and what it gives. An ad claim is paid with a token, once the free claim is taken.
    struct Claim {
        const char* kind;
        std::vector<std::string> taps;
        const char* mark;
        InventoryKey gift;
        const char* freeTaken = nullptr;
    };
    const Claim claims[] = {
        {"free gems", {"Tab.Shop", "Shop.Gems", "Gems.Daily"}, "Shop_Gem_FreeClaimUsed", InventoryKey::Gems},
        {"free energy", {"Tab.Shop", "Shop.Packs", "Packs.Daily"}, "Shop_Energy_FreeClaimUsed", InventoryKey::Energy},
        {"gems for a token",
         {"Tab.Shop", "Shop.Gems", "Gems.Daily", "Token.Use"},
         "Shop_Gem_AdCountLeft",
         InventoryKey::Gems,
         "Shop_Gem_FreeClaimUsed"},
        {"energy for a token",
         {"Tab.Shop", "Shop.Packs", "Packs.Daily", "Token.Use"},
         "Shop_Energy_AdCountLeft",
         InventoryKey::Energy,
         "Shop_Energy_FreeClaimUsed"},
    };
    const Files first = Saves();
    const std::string preferences = profile.Read("preferences.json");
    const fs::path kPurse = "Saves/CurrencyData/CurrencyDataSave.json";

    const int tries = Setting("BRINDLECOVE_KILLS", 3);
    for (const Claim& claim : claims) {
        const auto marked = [&] { return profile.Preference(claim.mark); };
        const auto gift = [&] { return profile.Balance(claim.gift); };
        int between = 0, attempt = 0;
        for (; attempt < tries || (between == 0 && attempt < 4 * tries); ++attempt) {
            for (const auto& [name, text] : first) profile.Write(name, text);
            // Saves covers only the Saves folder, so the preferences are put back on their own.
            // This has to come before freeTaken is set, which the write would otherwise undo.
            profile.Write("preferences.json", preferences);
            if (claim.freeTaken) profile.SetPreference(claim.freeTaken, 1);
            const json markBefore = marked();
            const int giftBefore = gift();
            std::string script;
            for (const std::string& control : claim.taps)
                script += fmt::format("until {0} 10\ntap {0}\nwait 0.4\n", control);

            RenameWatch watch(std::vector<fs::path>{profile / kPurse, profile / "preferences.json"});
            Process game({Program("brindlecove-drive"), "--data-dir", profile.Path(), "--account",
                          options.platform.account, "--now", "2027-01-15T12:30:00"},
                         script + "wait 3600\n");
            ASSERT_TRUE(watch.WaitUntil([&] { return marked() != markBefore || gift() != giftBefore; }))
                << claim.kind << game.Output() << game.Errors();
            ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL);
            // Counts a kill when exactly one of the two has changed.
            between += (marked() != markBefore) != (gift() != giftBefore);

            Launch();
            Quit();
            EXPECT_EQ(marked() != markBefore, gift() != giftBefore)
                << claim.kind << ", try " << attempt << ": marked " << marked() << ", given " << gift() - giftBefore;
        }
        fmt::print("{}: {} of {} kills came between the mark and the gift\n", claim.kind, between, attempt);
        EXPECT_GT(between, 0) << claim.kind;
    }
}

// A forked copy of the test deals damage until it is killed, and the damage found in the save is
// then compared with a tally in shared memory. The fixture is SoakTest, so the launch and quit in
// SavingTest's constructor do not come before the fork.
TEST_F(SoakTest, AKillInAGuardianFightLosesAtMostTheWoundsOfItsLastQuarterSecond) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kQuarter = std::chrono::milliseconds(250);
    constexpr int kFrames = 20'000;
    /// What the fight in the other process has dealt, and when, frame by frame, for as long as it lives.
    struct Tally {
        struct Mark {
            Clock::time_point at;
            int wounds;
        };
        std::atomic<int> frames;
        std::array<Mark, kFrames> marks;
    };
    // A shared mapping stays common to both processes across the fork and outlives the killed one.
    // Ordinary memory would be copied, and the parent would never see the child's marks.
    auto* tally =
        static_cast<Tally*>(mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(tally, MAP_FAILED);
    std::mt19937 generator(seed);

    for (int kill = 0; kill < Setting("BRINDLECOVE_KILLS", 4); ++kill) {
        tally->frames = 0;
        const pid_t fight = fork();
        if (fight == 0) {
            // A hit at every frame, each frame a millisecond or so. This process ends here, whatever happens.
            try {
                Testing::Launch launch{{.dataDir = profile.Path()}};
                auto& guardians = Managers::GuardianManager::Instance();
                guardians.Initialize();
                for (int frame = 0; frame < kFrames; ++frame) {
                    guardians.ApplyDamageProgress(1 + frame % 7);
                    tally->marks[frame] = {Clock::now(), guardians.Data().damageProgress};
                    // The count goes up after the mark is written, so every mark below it is
                    // complete, even if the kill comes between the two.
                    tally->frames.store(frame + 1);
                    launch.RunFrames();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            } catch (...) {
                // The child must not return into the test runner, where a second copy of the tests
                // would go on.
                _exit(1);
            }
            _exit(0);
        }
        const bool fighting = Eventually([&] { return tally->frames > 0; });
        // The pause is 250 to 749 milliseconds from the moment the first frame is seen, so that
        // some mark is old enough to be judged.
        if (fighting) std::this_thread::sleep_for(kQuarter + std::chrono::milliseconds(generator() % 500));
        const Clock::time_point killed = Clock::now();
        ::kill(fight, SIGKILL);
        // Once the child has ended, nothing in it still writes to the save or the tally. The
        // assertion comes afterwards, so that the child is reaped even when it never fought.
        waitpid(fight, nullptr, 0);
        ASSERT_TRUE(fighting);

        const int kept = profile.Save("GuardianPlayerData")["damageProgress"];
        const auto last = tally->marks.begin() + tally->frames;
        // For a kill at 1,000 ms, marks at 749 and 751 ms fall on either side of the border: the
        // hit at 749 must be in the save, while the one at 751 may be lost.
        const auto late = std::ranges::find_if(tally->marks.begin(), last,
                                               [&](const Tally::Mark& mark) { return mark.at > killed - kQuarter; });
        ASSERT_NE(late, tally->marks.begin()) << "kill " << kill;
        EXPECT_GE(kept, std::prev(late)->wounds) << "kill " << kill << ", " << last - late << " frames before it";
        // The process may have dealt one more hit, of 7 at most, without living to mark it.
        EXPECT_LE(kept, std::prev(last)->wounds + 7) << "kill " << kill;
    }
    munmap(tally, sizeof(Tally));
}

TEST_F(SavingTest, WithEveryWriteFailingTheGamePlaysOnAndTheOldSavesStay) {
    const Files before = Documents();
    ExpectOfflineErrors();
    {
        const FullDisk full;
        Launch();
        Monkey monkey(seed);
        Unleash(monkey, IsLongForm() ? 1000 : 150);
        FindTheWayToARun();
        // Quitting inside the block makes the writes at closing fail too.
        Quit();
    }
    EXPECT_EQ(Documents(), before);
}

TEST_F(SavingTest, SavingGoesOnWhenThereIsRoomAgain) {
    ExpectOfflineErrors();
    Launch();
    const int level = profile.Save("BuddyGameplayData")["Buddies"][0]["levelHp"];
    {
        const FullDisk full;
        Tap("Card0.Health");
    }
    Tap("Card0.Health");
    // The first purchase could not be written, yet the game still held it, so the next save
    // carries both: from level 4 the file goes to 6.
    EXPECT_EQ(profile.Save("BuddyGameplayData")["Buddies"][0]["levelHp"], level + 2);
}

TEST_F(SavingTest, WhileSavesFailANoticeSaysSoInTheLobbyAndInARun) {
    const auto levelHp = [&] { return profile.Save("BuddyGameplayData")["Buddies"][0]["levelHp"].get<int>(); };
    const SmallDisk saves(profile / "Saves", 1 << 20);
    for (const bool readOnly : {false, true}) {
        Launch();
        const int level = levelHp();
        EXPECT_FALSE(Shows(UI::SaveNotice::kText));

        readOnly ? saves.SetReadOnly(true) : saves.Fill();
        Tap("Card0.Health");
        EXPECT_TRUE(Shows(UI::SaveNotice::kText)) << readOnly;
        Inspect(readOnly ? "saves-read-only" : "saves-on-a-full-disk");
        Tap("Battle.Start", 2);
        EXPECT_TRUE(Shows(UI::SaveNotice::kText)) << readOnly;
        Inspect("saves-failing-in-a-run");

        readOnly ? saves.SetReadOnly(false) : saves.Empty();
        // Nothing is tapped here: the game has to try again by itself, and the extra half second
        // lets the retry pass.
        driver->Wait(Persistence::SaveLoadSystem::kRetrySeconds + 0.5f);
        EXPECT_FALSE(Shows(UI::SaveNotice::kText)) << readOnly;
        EXPECT_EQ(levelHp(), level + 1) << readOnly;
        Quit();
    }
}

TEST_F(SavingTest, AStartOnAFolderThatCannotBeWrittenPlaysAndSaysSo) {
    const SmallDisk folder(profile.Path(), 4 << 20);
    folder.SetReadOnly(true);
    Launch();
    EXPECT_TRUE(Shows(UI::SaveNotice::kText));
    Inspect("read-only-start");
    // Its lock still keeps a second game out, which would write over this one's saves once the folder can be written.
    EXPECT_THAT([&] { Platform::Services second(options.platform); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));

    folder.SetReadOnly(false);
    driver->Wait(Persistence::SaveLoadSystem::kRetrySeconds + 0.5f);
    EXPECT_FALSE(Shows(UI::SaveNotice::kText));
    const int level = profile.Save("BuddyGameplayData")["Buddies"][0]["levelHp"];
    Tap("Card0.Health");
    EXPECT_EQ(profile.Save("BuddyGameplayData")["Buddies"][0]["levelHp"], level + 1);
}

TEST_F(SavingTest, APurchaseOnADiskWithALittleRoomIsPaidForWholeOrNotAtAll) {
    // A bag of spare gear that makes the hero's save a large one, which the room left cannot take.
    json bag = json::array();
    while (bag.dump().size() < 13'000) bag.push_back({{"ItemId", "Gourd"}, {"Rarity", 0}});
    profile.PatchSave("HeroData", {{"OwnedItems", bag}});
    const auto rod = [&] { return profile.Save("HeroData")["Slots"][0]["Level"]; };
    const auto purse = [&] { return profile.Save("CurrencyData")["Currencies"]; };
    const json rodBefore = rod(), purseBefore = purse();

    const SmallDisk disk(profile.Path(), 256 << 10);
    // The cloud's folder is on the same disk.
    expectedErrors.emplace_back("Failed to save data");
    Launch();
    Tap("Tab.Hero");
    Tap("Hero.Rod");
    disk.Fill();
    Tap("Slot.LevelUp");
    EXPECT_TRUE(Shows(UI::SaveNotice::kText));
    // The room left may take a small file but not the hero's save, whose bag alone passes 13,000
    // characters, so one half of the purchase could be written without the other.
    disk.Free(4096);
    driver->Wait(5);
    Quit();

    Launch();
    EXPECT_EQ(purse() != purseBefore, rod() != rodBefore) << "the rod is at " << rod();
}

TEST_F(SavingTest, ASaveThatCannotBeReadIsToldOfAndNeverWrittenOver) {
    const fs::path purse = profile / "Saves/CurrencyData/CurrencyDataSave.json";
    const std::string before = profile.Read(purse);
    fs::permissions(purse, fs::perms::none);
    {
        const HeldToPermissions held;
        Launch();
        EXPECT_TRUE(Shows(UI::SaveNotice::kText));
        Tap("Tab.Shop");
        // Quitting stays inside the block, so that closing the game is also tried while the file
        // cannot be read.
        Quit();
    }
    EXPECT_EQ(profile.Read(purse), before);

    fs::permissions(purse, fs::perms::owner_read | fs::perms::owner_write);
    Launch();
    EXPECT_FALSE(Shows(UI::SaveNotice::kText));
    EXPECT_GT(profile.Balance(InventoryKey::Gems), 1'000'000);
}

}  // namespace
}  // namespace Brindlecove::Testing
