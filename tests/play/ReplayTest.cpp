#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "support/Process.h"

namespace Brindlecove::Testing {
namespace {

/// Every file that the game leaves in its data folder but its log and its lock, by path.
std::map<std::string, std::string> Saves(const ScratchFolder& folder) {
    std::map<std::string, std::string> saves;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name != "brindlecove.log" && name != "brindlecove.lock")
            saves[std::filesystem::relative(entry.path(), folder.Path())] = folder.Read(entry.path());
    }
    return saves;
}

// The same seed and the same touches give the same game: each answer, each save and each upload alike, in a run
// that goes through the tutorial's first fights, where chance picks the foes and the blows. A third run on another
// seed shows that chance is at work at all.
TEST(ReplayTest, TheSameSeedAndTouchesGiveTheSameAnswersAndSaves) {
    std::mt19937 touches(11);
    std::string script;
    for (int i = 0; i < 120; ++i) {
        script += fmt::format("until Tutorial.Tap 3\ntap Tutorial.Tap\ntap {} {}\nwait {}\n", touches() % 540,
                              touches() % 1170, std::array{0.1, 0.5, 1.0, 3.0}[touches() % 4]);
        if (i % 10 == 0) script += "world\nui\n";
    }
    script += "quit\n";

    struct Run {
        ScratchFolder folder;
        std::optional<Process> game;
    };
    std::array<Run, 3> runs;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        // A device's own id is drawn afresh on each device, and is no part of the game.
        run.folder.Write("preferences.json", R"({"DeviceUniqueId":"Replay"})");
        run.game.emplace(
            std::vector<std::string>{Program("brindlecove-drive"), "--data-dir", run.folder.Path(), "--account",
                                     "Replay", "--now", "2027-01-15T12:00:00", "--seed", i < 2 ? "3" : "4"},
            script);
    }
    for (Run& run : runs) ASSERT_EQ(run.game->Wait(), 0) << run.game->Errors();

    const std::string answers = runs[0].game->Output();
    EXPECT_EQ(std::ranges::count(answers, '\n'), std::ranges::count(script, '\n'));
    EXPECT_THAT(answers, testing::HasSubstr(R"("name":"Imp")"));
    EXPECT_EQ(runs[1].game->Output(), answers);
    EXPECT_EQ(Saves(runs[1].folder), Saves(runs[0].folder));
    EXPECT_TRUE(Saves(runs[0].folder).contains("cloud/Replay.json"));
    EXPECT_NE(runs[2].game->Output(), answers);
    EXPECT_NE(Saves(runs[2].folder), Saves(runs[0].folder));
}

}  // namespace
}  // namespace Brindlecove::Testing
