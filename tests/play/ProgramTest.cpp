/*
 * Starts the built program as a separate process and judges it by its exit code, its error output,
 * its picture and its analytics. Refused starts need no display; for the others OpenWindow brings
 * up a virtual X server and runs the game on it. The last test first launches the game inside the
 * test to learn where a button lies, and must quit it before the real program can use the same
 * data folder.
 */
#include <fstream>

#include "support/GameTest.h"
#include "support/Process.h"

namespace Brindlecove::Testing {
namespace {

using testing::HasSubstr;

/// The real program, as a player starts it.
class ProgramTest : public GameTest {
protected:
    void ExpectRefusal(std::vector<std::string> command, const std::string& mention) {
        Process game(std::move(command));
        EXPECT_EQ(game.Wait(), 1) << mention;
        EXPECT_THAT(game.Errors(), HasSubstr(mention));
        // The single line break means one plain message, without a trace or a second complaint
        // after it.
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }

    /// Starts an X server that is just the size of the game, and the game on it with no sound device.
    void OpenWindow() {
        server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "360x780x24", "-fbdir", screen.Path()});
        // With -displayfd 1 the server picks a free number and writes it to its output. The line
        // break shows that the number is complete: 99 and a break become DISPLAY=:99.
        ASSERT_TRUE(Eventually([&] { return server->Output().ends_with('\n'); })) << server->Errors();
        display = fmt::format("DISPLAY=:{}", std::stoi(server->Output()));
        // The message bus that SDL opens for a window keeps a buffer to the end, which the leak check would hold
        // against the game.
        window.emplace(std::vector<std::string>{"env", "-C", "/", display, "ASAN_OPTIONS=detect_leaks=0",
                                                "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=none", Program("brindlecove"),
                                                "--data-dir", profile.Path(), "--window", "360x780"});
    }

    std::size_t ColorsOnScreen() const {
        std::ifstream dump(screen / "Xvfb_screen0", std::ios::binary);
        // Xvfb keeps the picture in this file behind a header. Counting back from the end, 360 *
        // 780 pixels of 4 bytes, or 1 123 200 bytes, skips the header whatever its length. While
        // there is no file yet, nothing is read and the answer is 0.
        dump.seekg(-360 * 780 * 4, std::ios::end);
        std::set<std::uint32_t> colors;
        for (std::uint32_t pixel; dump.read(reinterpret_cast<char*>(&pixel), 4);) colors.insert(pixel);
        return colors.size();
    }

    ScratchFolder screen;
    std::string display;
    // Destroyed in reverse order: the game goes before the server that it draws on, and the folder
    // with the server's picture goes after both.
    std::optional<Process> server, window;
};

TEST_F(ProgramTest, WhatCannotBeUsedEndsTheStartWithOneLine) {
    const std::string game = Program("brindlecove"), folder = profile.Path();
    ExpectRefusal({game, "--cheat"}, "--cheat");
    ExpectRefusal({game, "--window", "wide"}, "--window");
    ExpectRefusal({game, "--data-dir", folder, "--account", "../other"}, "account");
    ExpectRefusal({game, "--data-dir", profile / "preferences.json"}, "preferences.json");
    // What would quietly be taken for something else.
    const std::pair<std::vector<std::string>, const char*> quiet[] = {
        {{"--cloud", "/etc/passwd"}, "--cloud"},
        {{"--cloud", "/dev/null"}, "--cloud"},
        {{"--cloud", "https://dav.example.org/bc?token=X"}, "--cloud"},
        {{"--cloud", "https://dav.example.org/bc#saves"}, "--cloud"},
        {{"--account", ""}, "--account"},
        {{"--cloud", ""}, "--cloud"},
    };
    for (const auto& [arguments, mention] : quiet) {
        std::vector<std::string> command{game, "--data-dir", folder};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ExpectRefusal(command, mention);
    }

    std::filesystem::create_directory(screen / "bin");
    // Only the program is copied, without its assets, so the start must end by naming the atlas
    // that it cannot find.
    std::filesystem::copy(game, screen / "bin/brindlecove");
    ExpectRefusal({screen / "bin/brindlecove", "--data-dir", folder}, "atlas.json");

    // The game running inside the test holds the data folder, so a second one on the same folder
    // must be refused.
    Launch();
    ExpectRefusal({game, "--data-dir", folder}, folder);
}

TEST_F(ProgramTest, TheWindowShowsTheGameAndClosesCleanly) {
    // An ASSERT inside the helper leaves only the helper; this check ends the test as well.
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // A blank or single-coloured window has far fewer colours, so passing 2000 means that the game
    // has really been drawn.
    EXPECT_TRUE(Eventually([&] { return ColorsOnScreen() > 2000; })) << window->Errors();
    EXPECT_EQ(window->End(SIGTERM), 0) << window->Errors();
}

TEST_F(ProgramTest, AClickOfTheMouseStartsARun) {
    // The same size as the real window, so the button's place found here holds there too.
    options.window = {360, 780};
    Launch();
    const auto controls = driver->Controls();
    const auto start = std::ranges::find(controls, "Battle.Start", &Tools::Driver::ControlInfo::name);
    ASSERT_NE(start, controls.end());
    const glm::ivec2 at = start->rect.Center();
    Quit();

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The loading screen takes the clicks that come too early.
    EXPECT_TRUE(Eventually([&] {
        Process({"env", display, "xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"})
            .Wait();
        // Clicking is repeated until the start of a run is on record. The count at the end shows
        // that the repeated clicks started no second run.
        return profile.Read("analytics.jsonl").find("game_start") != std::string::npos;
    })) << window->Errors();
    EXPECT_EQ(window->End(SIGTERM), 0) << window->Errors();
    EXPECT_EQ(profile.Events("game_start").size(), 1u);
}

}  // namespace
}  // namespace Brindlecove::Testing
