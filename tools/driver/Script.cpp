/*
 * Turns lines of text into calls on a Driver and prints one JSON object for each. RunScript reads
 * a line, Parse splits it into words, and Execute matches the verb and the number of arguments
 * before it converts any of them. The answer starts as a plain `ok`, to which `ui`, `world` and
 * `shot` add what they found. Errors travel as exceptions up to RunScript, so a bad command costs
 * one failed answer and the script goes on.
 */
#include "driver/Script.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <iterator>
#include <sstream>

namespace Brindlecove::Tools {
namespace {

using Json = nlohmann::ordered_json;

struct Command {
    std::vector<std::string> words;

    // Once this holds, the words from 1 to `arguments` can be read without another check. An empty
    // line has no words, so the size test fails before words[0] is touched.
    bool Is(std::string_view verb, std::size_t arguments) const {
        return words.size() == arguments + 1 && words[0] == verb;
    }

    double Number(std::size_t index, double min, double max) const {
        const std::string& word = words[index];
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be a number, so `5s` is refused. The range is tested as a negated
        // "inside" because every comparison with NaN is false, which makes `nan` fail here too.
        if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max))
            throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", word, min, max));
        return value;
    }
    float Seconds(std::size_t index) const { return static_cast<float>(Number(index, 0, 1e6)); }
    // Uses two words, this one and the next: `drag 10 20 30 40` reads its points at 1 and 3.
    Vec2 Pixel(std::size_t index) const { return {Number(index, -1e5, 1e5), Number(index + 1, -1e5, 1e5)}; }
    bool Switch() const {
        if (words[1] != "on" && words[1] != "off") throw std::invalid_argument(words[0] + " takes on or off");
        return words[1] == "on";
    }
};

Json ToJson(const Rect& rect) {
    // Corner and size are rounded apart: a side from 10.4 to 20.8 gives corner 10 and size 10.
    const glm::ivec2 corner = glm::round(rect.min), size = glm::round(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

void DescribeInterface(const Driver& driver, Json& answer) {
    answer["controls"] = answer["labels"] = Json::array();
    for (const auto& [name, rect, enabled, reachable] : driver.Controls())
        answer["controls"].push_back(
            {{"name", name}, {"rect", ToJson(rect)}, {"enabled", enabled}, {"reachable", reachable}});
    for (const auto& [name, text, rect, fits] : driver.Labels())
        answer["labels"].push_back({{"name", name}, {"text", text}, {"rect", ToJson(rect)}, {"fits", fits}});
}

void DescribeWorld(const Driver& driver, Json& answer) {
    // Set before the loop, so that a field with no units answers an empty list and not a missing
    // key.
    answer["units"] = Json::array();
    for (const auto& [name, side, position, health, maxHealth] : driver.Units()) {
        // The pixel can go straight back into `tap` or `press`; worldX and worldY keep the game's
        // own units.
        const Vec2 pixel = driver.PixelOf(position);
        answer["units"].push_back({{"name", name},
                                   {"side", side},
                                   {"x", pixel.x},
                                   {"y", pixel.y},
                                   {"health", health},
                                   {"maxHealth", maxHealth},
                                   {"worldX", position.x},
                                   {"worldY", position.y}});
    }
    answer["objects"] = World::Get().ObjectCount();
    answer["timeScale"] = Time().scale;
    answer["scenes"] = World::Get().SceneNames();
    answer["errors"] = driver.Game().ErrorCount();
}

// A verb with the wrong number of arguments matches no line and falls through to the error at the
// end, as an unknown verb does.
void Execute(Driver& driver, const Command& command, Json& answer) {
    if (command.Is("wait", 1)) return driver.Wait(command.Seconds(1));
    if (command.Is("until", 1)) return driver.Until(command.words[1]);
    if (command.Is("until", 2)) return driver.Until(command.words[1], command.Seconds(2));
    if (command.Is("tap", 1)) return driver.Tap(command.words[1]);
    if (command.Is("tap", 2)) return driver.Tap(command.Pixel(1));
    if (command.Is("press", 2)) return driver.Press(command.Pixel(1));
    if (command.Is("move", 2)) return driver.Move(command.Pixel(1));
    if (command.Is("release", 0)) return driver.Release();
    if (command.Is("drag", 4)) return driver.Drag(command.Pixel(1), command.Pixel(3));
    if (command.Is("wheel", 1)) return driver.Wheel(static_cast<float>(command.Number(1, -100, 100)));
    if (command.Is("ui", 0)) return DescribeInterface(driver, answer);
    if (command.Is("world", 0)) return DescribeWorld(driver, answer);
    if (command.Is("draw", 1)) return driver.SetDrawing(command.Switch());
    if (command.Is("clock", 1)) return driver.MoveCalendar(command.Number(1, -1e10, 1e10));
    if (command.Is("network", 1)) return driver.SetNetwork(command.Switch());
    // Nothing to do but be accepted: RunScript sends the answer first and then stops.
    if (command.Is("quit", 0)) return;
    // Past this test the command is `shot` with one word, so words[1] exists.
    if (!command.Is("shot", 1)) throw std::invalid_argument("Unknown command, or the wrong number of arguments");
    const auto [drawCalls, quads] = driver.Shot(command.words[1]);
    answer["drawCalls"] = drawCalls;
    answer["quads"] = quads;
}

Command Parse(const std::string& line) {
    std::istringstream stream(line);
    Command command{{std::istream_iterator<std::string>(stream), {}}};
    // A file's name may have blanks in it.
    if (command.words.size() > 2 && command.words[0] == "shot") {
        // The search starts behind the verb, as a name may also occur inside it. In `shot hot
        // air.png` the word `hot` is found at 5, not at 1, and the name becomes `hot air.png`.
        // Blanks at the end are cut off.
        const std::size_t begin = line.find(command.words[1], line.find("shot") + 4);
        command.words = {"shot", line.substr(begin, line.find_last_not_of(" \t\r") + 1 - begin)};
    }
    return command;
}

}  // namespace

void RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        const Command command = Parse(line);
        Json answer{{"ok", true}};
        try {
            Execute(driver, command, answer);
        } catch (const std::exception& error) {
            // Replaces the whole answer, so nothing that a failed command had already filled in is
            // sent.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // No indentation keeps the answer on one line. Bytes that are not UTF-8 are replaced,
        // since dump would otherwise throw out here, past the catch. The flush lets a program on a
        // pipe read this answer before it sends its next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (command.Is("quit", 0)) return;
    }
}

}  // namespace Brindlecove::Tools
