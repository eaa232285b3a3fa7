/*
 * Starts the game over healthy, damaged and obstructed profiles and checks what it shows while
 * loading and what it leaves on disk. Some tests run the game in this process through a `Driver`,
 * so they can look straight into `World` and the managers. Others start `brindlecove-drive` as a
 * child, because a game that hangs there can be killed without taking the test with it. Both kinds
 * share the profile folder, and most read its files back once the game has ended.
 */
#include <sys/stat.h>

#include <sstream>

#include "driver/Script.h"
#include "managers/CurrencyManager.h"
#include "persistence/CloudSaveSystem.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Brindlecove::Testing {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using StartUpTest = GameTest;

TEST_F(StartUpTest, TheBarFillsAndTheScreensTakeOverWithOrWithoutANetwork) {
    // The order matters: the run without a network comes last, so its log is the current one and
    // the online run's log is the `.old` one.
    for (const bool offline : {false, true}) {
        options.platform.offline = offline;
        if (offline) ExpectOfflineErrors();
        driver = std::make_unique<Tools::Driver>(options);
        ASSERT_TRUE(driver->WaitFor([&] { return Shows("60%"); }));
        Inspect("loading");
        WaitForLobby();
        // The match is exact and in order, so a loading scene that is still there fails it too.
        EXPECT_THAT(World::Get().SceneNames(),
                    ElementsAre("Gameplay", "UI-Main-Footer", "UI-Shop", "UI-Hero", "UI-Gameplay", "UI-Buddies",
                                "UI-Guardian", "UI-Tutorial", "UI-Map", "UI-New-Hero"));
        Quit();
        EXPECT_THAT(profile.Read("brindlecove.log"), HasSubstr("Loading complete!"));
    }
    // The log of the run before stays beside the last one.
    EXPECT_THAT(profile.Read("brindlecove.log"), HasSubstr("No internet connection available."));
    EXPECT_THAT(profile.Read("brindlecove.log.old"),
                AllOf(HasSubstr("Loading complete!"), Not(HasSubstr("No internet connection available."))));
}

// Opening a pipe for reading blocks until something opens it for writing, and nothing here ever
// does, so a plain open would hang the start.
TEST_F(StartUpTest, FilesThatAreNotFilesNeitherHoldUpTheStartNorStopTheSaves) {
    for (const char* pipe : {"brindlecove.log", "analytics.jsonl", "Saves/ShopData/ShopDataSave.json"}) {
        std::filesystem::create_directories((profile / pipe).parent_path());
        ASSERT_EQ(mkfifo((profile / pipe).c_str(), 0600), 0);
    }
    std::filesystem::create_directories(profile / "Saves/HeroData");
    // The link's target is never made: the name exists in the folder, yet opening it to read finds
    // no file.
    std::filesystem::create_symlink(profile / "gone.json", profile / "Saves/HeroData/HeroDataSave.json");

    Process game({Program("brindlecove-drive"), "--data-dir", profile.Path()}, "until Battle.Start\nquit\n");
    // The script has two commands and each is answered with one line, so two newlines mean that
    // the lobby was reached and the quit was taken.
    const bool answered = Eventually([&] { return std::ranges::count(game.Output(), '\n') == 2; }, 60s);
    if (!answered) game.End(SIGKILL);
    ASSERT_TRUE(answered) << game.Errors();
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    for (const char* record : {"HeroData", "ShopData"}) EXPECT_TRUE(profile.Save(record).is_object()) << record;
}

/// What may stand where the game keeps a file or a folder, and can never be one of the game's.
enum class Oddity { Pipe, Folder, File, Loop, LinkToDevice, LinkToNowhere, Huge };
// Indexed by the value of `Oddity`, so both lists must keep the same order.
constexpr const char* kOddities[] = {
    "a pipe", "a folder", "a file", "a loop of links", "a link to a device", "a link to nowhere", "a huge file"};

// Returns void because the fatal assertion inside needs it. A failed one leaves only this
// function, and the caller goes on.
void Make(const std::filesystem::path& at, Oddity oddity) {
    namespace fs = std::filesystem;
    fs::create_directories(at.parent_path());
    switch (oddity) {
        case Oddity::Pipe: ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); break;
        // The folder is given a child, since an empty one could be cleared away by a plain remove.
        case Oddity::Folder: fs::create_directories(at / "inside"); break;
        case Oddity::File: Platform::Files(false).Write(at, "not a folder"); break;
        // The link names itself, so resolving it never reaches a file and ends in an error.
        case Oddity::Loop: fs::create_symlink(at.filename(), at); break;
        // Reading this never comes to an end, so a reader that waits for the end of the file would
        // not return.
        case Oddity::LinkToDevice: fs::create_symlink("/dev/zero", at); break;
        case Oddity::LinkToNowhere: fs::create_symlink("gone", at); break;
        // 50 << 20 is 52,428,800 bytes, all of them spaces.
        case Oddity::Huge: Platform::Files(false).Write(at, std::string(50 << 20, ' ')); break;
    }
}

// The type as seen without following links, which is why the three kinds of link share the
// default.
std::filesystem::file_type TypeOf(Oddity oddity) {
    using enum std::filesystem::file_type;
    switch (oddity) {
        case Oddity::Pipe: return fifo;
        case Oddity::Folder: return directory;
        case Oddity::File:
        case Oddity::Huge: return regular;
        default: return symlink;
    }
}

TEST_F(StartUpTest, WhatCannotBeAFileOrAFolderOfTheGamesIsMovedAsideAndSavingGoesOn) {
    namespace fs = std::filesystem;
    using enum Oddity;
    constexpr const char* kTemporary = "Saves/HeroData/HeroDataSave.json.tmp";
    const std::pair<const char*, Oddity> cases[] = {
        {kTemporary, Pipe},
        {kTemporary, Folder},
        {kTemporary, Loop},
        {"preferences.json.tmp", Pipe},
        {"preferences.json.tmp", Folder},
        {"preferences.json.tmp", Loop},
        {"preferences.json", Pipe},
        {"preferences.json", Folder},
        {"preferences.json", Loop},
        {"preferences.json", LinkToDevice},
        {"preferences.json", Huge},
        {"Saves", Pipe},
        {"Saves", File},
        {"Saves", Loop},
        {"Saves", LinkToNowhere},
        {"Saves/HeroData", Pipe},
        {"Saves/HeroData", File},
        {"Saves/HeroData", Loop},
        {"Saves/HeroData", LinkToNowhere},
        {"Saves/HeroData/HeroDataSave.json", Loop},
        {"Saves/HeroData/HeroDataSave.json", Huge},
        {"brindlecove.lock", Folder},
        {"brindlecove.lock", Pipe},
        {"brindlecove.lock", Loop},
        {"brindlecove.lock", LinkToNowhere},
        {"sync-base.json", Folder},
        {"sync-sent.json", Folder},
        {"brindlecove.log.old", Folder},
        {"analytics.jsonl", Folder},
        {"analytics.jsonl", LinkToNowhere},
    };
    for (const auto& [place, oddity] : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", place, kOddities[static_cast<int>(oddity)]));
        // Each case gets its own profile, so nothing moved aside in one can be found by the next.
        const Profile fresh;
        Make(fresh / place, oddity);

        // A profile whose tutorial has not been skipped stops at the tutorial, so this waits for
        // its tap and not for the battle button.
        Process game({Program("brindlecove-drive"), "--data-dir", fresh.Path()}, "until Tutorial.Tap\nquit\n");
        // A start takes a tenth of a second, and half a second under the sanitizers.
        if (!Eventually([&] { return std::ranges::count(game.Output(), '\n') == 2; }, 10s)) {
            // A game that hangs is killed and noted, and the loop goes on, so one bad case does
            // not hide the others.
            game.End(SIGKILL);
            ADD_FAILURE() << "The game froze";
            continue;
        }
        EXPECT_EQ(game.Wait(), 0) << game.Errors();

        // Looks at the entry itself and not at what a link points to. With the error code a
        // missing name gives `not_found` and does not throw.
        const auto typeAt = [&](const std::string& name) {
            std::error_code error;
            return fs::symlink_status(fresh / name, error).type();
        };
        // The oddity must survive under the new name as what it was: `Saves` as a loop has to
        // leave a symlink called `Saves.corrupt`, not a copy of something.
        EXPECT_EQ(typeAt(place + std::string(".corrupt")), TypeOf(oddity));
        EXPECT_TRUE(fresh.Save("HeroData").is_object());
        EXPECT_TRUE(fresh.Preference("TutorialPhaseType").is_number());
        // Checked in every case, so a temporary left behind by an ordinary save fails as well.
        for (const char* temporary : {kTemporary, "preferences.json.tmp"})
            EXPECT_EQ(typeAt(temporary), fs::file_type::not_found) << temporary;
    }
}

TEST_F(StartUpTest, DamagedPreferencesKeepTheAnonymousPlayersCloudCopy) {
    Launch();
    const nlohmann::json id = profile.Preference("AnonymousPlayerId");
    Quit();
    // Cut off in the middle of the first key, so the id cannot be read back from here.
    profile.Write("preferences.json", R"({"AnonymousPlay)");
    Launch();
    Quit();
    EXPECT_EQ(profile.Preference("AnonymousPlayerId"), id);
    EXPECT_EQ(profile.Save("GeneralData")["CloudPlayerId"], id);
    // The cloud document is named after the id, so a player given a new id would lose sight of
    // this one.
    EXPECT_TRUE(std::filesystem::exists(profile / "cloud" / (id.get<std::string>() + ".json")));
}

TEST_F(StartUpTest, ANetworkThatComesBackWhileTheProfileLoadsSignsInOnceItIsLoaded) {
    // The first start makes the profile, and the second finds it played.
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "a played profile" : "a new one");
        driver = std::make_unique<Tools::Driver>(options);
        // Cut before the driver is first told to wait, so the three seconds of loading pass
        // without a network.
        driver->SetNetwork(false);
        driver->Wait(3);
        driver->SetNetwork(true);
        // Well before a sign-in that was never answered would be given up.
        EXPECT_TRUE(driver->WaitFor([] { return Persistence::CloudSaveSystem::Instance().Initialized(); }, 5));
        WaitForLobby();
        Quit();
        EXPECT_EQ(profile.Save("GeneralData")["CloudPlayerId"], profile.Preference("AnonymousPlayerId"));
    }
}

TEST_F(StartUpTest, NothingUnderTheLoadingScreenTakesATouch) {
    driver = std::make_unique<Tools::Driver>(options);
    std::set<std::string> reachable;
    // Serves as the wait's condition and gathers names as it is polled. It returns before
    // gathering once the loading scene is gone, so the lobby's own controls are not counted.
    const auto loaded = [&] {
        if (std::ranges::count(World::Get().SceneNames(), "1 Loading") == 0) return true;
        for (const auto& control : driver->Controls())
            if (control.reachable) reachable.insert(control.name);
        return false;
    };
    ASSERT_TRUE(driver->WaitFor(loaded));
    EXPECT_THAT(reachable, testing::IsEmpty());
}

TEST_F(StartUpTest, WhatChangedJustBeforeAQuitIsNoConflictAtTheNextStart) {
    Launch();
    // The next launch follows with no wait in between, so the new gem gets no playing time in
    // which to be uploaded.
    Managers::CurrencyManager::Instance().AddCurrency(InventoryKey::Gems, 1);
    Launch();
    EXPECT_EQ(Persistence::CloudSaveSystem::Instance().GetSyncStatus(), Persistence::SyncStatus::Synced);
}

TEST_F(StartUpTest, TheDriverAnswersEveryLineAndOutlivesBadOnes) {
    driver = std::make_unique<Tools::Driver>(options);
    std::istringstream commands(
        "dance\nwait\nwait soon\nwait -1\n\ntap No.Such\nuntil No.Such 0.1\ndraw maybe\n"
        "wait 0.5\ntap 10 10\nui\nworld\nquit\nwait 1\n");
    std::stringstream output;
    Tools::RunScript(*driver, commands, output);

    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(nlohmann::json::parse(line));
    // Fourteen lines go in and thirteen answers come out: the empty line is answered too, but
    // nothing after `quit` is.
    ASSERT_EQ(answers.size(), 13u);
    // The first eight, from `dance` to `draw maybe`, must fail, and the five from `wait 0.5` to
    // `quit` must succeed. That puts `ui` at 10 and `world` at 11.
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i]["ok"], i >= 8) << answers[i];
    EXPECT_FALSE(answers[10]["labels"].empty());
    EXPECT_THAT(answers[11]["scenes"].get<std::vector<std::string>>(), Contains("1 Loading"));
}

}  // namespace
}  // namespace Brindlecove::Testing
