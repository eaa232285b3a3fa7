/*
 * Plays a whole campaign for each seed and prints the bot's diary for it. main turns the command
 * line into a Request, PlayAll gives each seed a data folder of its own, and Play sets up a fresh
 * Driver and Bot and lets PlayUntil run them. The exit code is 0 only if each seed won the last
 * stage asked for without a logged error.
 */
#include <unistd.h>
#include <CLI/CLI.hpp>

#include "bot/Bot.h"
#include "data/Config.h"

namespace Brindlecove::Tools {
namespace {

namespace fs = std::filesystem;

struct Request {
    std::vector<std::uint32_t> seeds{1};
    Bot::Style style = Bot::Style::Sensible;
    // The highest int stands for the whole campaign, since Play cuts it down to the number of
    // stages.
    int lastStage = std::numeric_limits<int>::max();
    double hours = 6;
    bool details = false;
    int idleAfter = 0;
    fs::path shots, saves;
};

/// Keeps a picture of each stage, from the moment when its latest run was most crowded.
class Photographer {
public:
    explicit Photographer(fs::path folder) : folder(std::move(folder)) {}

    void Watch(Driver& driver, const Diary::Attempt* run) {
        // With no run the count falls back to 0, so a new attempt at a stage replaces its picture.
        // Crowds of 0, 2, 2 and 5 take pictures at 2 and 5, and the second overwrites the first.
        const int before = std::exchange(crowd, run ? run->crowd : 0);
        // A crowd above the earlier count also proves that `run` is not null, which the lines
        // below rely on.
        if (folder.empty() || crowd <= before) return;
        fs::create_directories(folder);
        driver.Shot(folder / fmt::format("stage-{:02}.png", run->stage));
    }

private:
    fs::path folder;
    int crowd = 0;
};

/// Answers whether the bot got through with no error logged.
bool Play(const Request& request, std::uint32_t seed, const fs::path& dataDir) {
    App::Options options;
    options.seed = seed;
    // The calendar starts at a fixed moment instead of today, so the date does not make two runs
    // of a seed differ.
    options.platform = {.dataDir = dataDir,
                        .startTime = Platform::Calendar::Parse("2027-01-15T12:00:00"),
                        .flushWrites = false,
                        .echoLog = false};
    Driver driver(options);
    Bot bot(driver, request.style);
    Photographer photographer(request.shots);
    const int lastStage = std::min<int>(request.lastStage, Data::Config::Get().stages.size());
    // More than a test: PlayUntil calls it before each step, which is what takes the pictures and
    // changes the bot's style in time.
    const auto isOver = [&] {
        photographer.Watch(driver, bot.CurrentRun());
        if (request.idleAfter > 0 && bot.GetDiary().HasWon(request.idleAfter)) bot.LoseInterest();
        return bot.GetDiary().HasWon(lastStage);
    };
    // These are hours on the bot's own clock, not on the wall.
    const bool won = bot.PlayUntil(isOver, request.hours * 3600);
    if (!won && !request.shots.empty()) driver.Shot(request.shots / "gave-up.png");

    fmt::print("Seed {}\n\n{}{}\n", seed, request.details ? bot.GetDiary().Details() + "\n" : "",
               bot.GetDiary().Table());
    for (const std::string& error : driver.Game().FirstErrors()) fmt::print("Error: {}\n", error);
    return won && driver.Game().ErrorCount() == 0;
}

bool PlayAll(const Request& request) {
    // The process id keeps bots that run side by side out of each other's folders.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("brindlecove-bot-{}", getpid());
    bool passed = true;
    for (const std::uint32_t seed : request.seeds)
        passed &= Play(request, seed, (request.saves.empty() ? scratch : request.saves) / std::to_string(seed));
    // Only the scratch folder goes; folders under --saves stay. If nothing was written to scratch,
    // this does nothing.
    fs::remove_all(scratch);
    return passed;
}

}  // namespace
}  // namespace Brindlecove::Tools

int main(int argc, char** argv) {
    Brindlecove::Tools::Request request;
    CLI::App line("Plays Brindlecove's campaign from the start, and prints how long each stage took.");
    line.add_option("--seeds", request.seeds, "A campaign for each of these");
    const std::map<std::string, Brindlecove::Tools::Bot::Style> styles{
        {"sensible", Brindlecove::Tools::Bot::Style::Sensible},
        {"plain", Brindlecove::Tools::Bot::Style::Plain},
        {"idler", Brindlecove::Tools::Bot::Style::Idler}};
    line.add_option("--style", request.style, "How it plays: sensible, plain or idler")
        ->transform(CLI::CheckedTransformer(styles, CLI::ignore_case));
    line.add_option("--stages", request.lastStage, "Stop when this stage is won")->check(CLI::PositiveNumber);
    line.add_option("--hours", request.hours, "Give up after this much play");
    line.add_option("--idle-after", request.idleAfter, "Only start and retry once this stage is won");
    line.add_flag("--details", request.details, "List every attempt too");
    line.add_option("--shots", request.shots, "Leave a picture of each stage's fight here")->type_name("DIR");
    line.add_option("--saves", request.saves, "Keep each seed's data folder here")->type_name("DIR");
    // On a bad argument or a call for help, this macro returns from main with the parser's exit
    // code.
    CLI11_PARSE(line, argc, argv);
    try {
        return Brindlecove::Tools::PlayAll(request) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindlecove-bot: {}\n", error.what());
        return 1;
    }
}
