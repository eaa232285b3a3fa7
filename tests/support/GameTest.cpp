/*
 * Prepares a profile on disk, runs the game on it through a driver, and checks what the run leaves
 * behind. `Profile` reads and rewrites whole JSON files, while `GameTest` owns the driver and
 * turns its controls and labels into test steps. Options and saves are set before `Launch`, which
 * builds the driver from them. `Quit` collects the logged errors and carries the game's clock over
 * to the next launch.
 */
#include "support/GameTest.h"

#include <sstream>

#include "managers/CurrencyManager.h"

namespace Brindlecove::Testing {
namespace {

using nlohmann::json;

// "HeroData" gives `Saves/HeroData/HeroDataSave.json`; the guardian's file alone is named
// differently from its folder, as `Saves/GuardianPlayerData/GuardianDataSave.json`.
std::string SavePath(const std::string& record) {
    return fmt::format("Saves/{}/{}Save.json", record, record == "GuardianPlayerData" ? "GuardianData" : record);
}

// Empty text becomes null, which callers can fill like a new object; malformed text throws.
json Parsed(const std::string& text) { return text.empty() ? json() : json::parse(text); }

}  // namespace

json Profile::Save(const std::string& record) const { return Parsed(Read(SavePath(record))); }

// Merges only the top level: a nested object or array in `fields` replaces the old one whole.
void Profile::PatchSave(const std::string& record, const json& fields) const {
    json save = Save(record);
    save.update(fields);
    Write(SavePath(record), save.dump());
}

void Profile::SetPreference(const std::string& key, const json& value) const {
    json preferences = Parsed(Read("preferences.json"));
    preferences[key] = value;
    Write("preferences.json", preferences.dump());
}

json Profile::Preference(const std::string& key) const { return Parsed(Read("preferences.json"))[key]; }

// The new entry goes first and any old entry for the same key is dropped, so the currency is
// listed once and the others keep their amounts. With no save yet there is nothing to copy, and
// the purse holds just this entry.
void Profile::SetBalance(InventoryKey key, int amount) const {
    json save = Save("CurrencyData"), entries{{{"Key", static_cast<int>(key)}, {"Quantity", amount}}};
    for (const json& entry : save["Currencies"])
        if (entry["Key"] != static_cast<int>(key)) entries.push_back(entry);
    PatchSave("CurrencyData", {{"Currencies", entries}});
}

int Profile::Balance(InventoryKey key) const {
    if (const auto balance = BalanceIn(Save("CurrencyData"), key)) return *balance;
    throw std::runtime_error("The save lacks that currency");
}

// The journal holds one JSON object per line, so each line is parsed alone, and the events come
// back in the order they were written.
std::vector<json> Profile::Events(const std::string& name) const {
    std::vector<json> found;
    std::istringstream journal(Read("analytics.jsonl"));
    for (std::string line; std::getline(journal, line);)
        if (json entry = json::parse(line); entry["event"] == name) found.push_back(entry["params"]);
    return found;
}

// The purse has to be an object, since `value` throws on null. An entry without a quantity is
// passed over, so nothing found stays distinct from a balance of zero.
std::optional<int> BalanceIn(const json& purse, InventoryKey key) {
    for (const json& entry : purse.value("Currencies", json::array()))
        if (entry.value("Key", -1) == static_cast<int>(key) && entry.contains("Quantity"))
            return entry["Quantity"].get<int>();
    return std::nullopt;
}

// Level 12 has passed 5 and 10, which gives two entries with `level` 0 and 1. Level 10 gives one,
// as the level itself doesn't count.
json EvolutionsPaidFor(int atkLevel) {
    json held = json::array();
    for (int level = 5; level < atkLevel; level += 5)
        held.push_back({{"evoType", 0}, {"abilitiesIndex", 0}, {"level", held.size()}, {"buddyId", 0}});
    return held;
}

GameTest::GameTest() {
    options.platform = {.dataDir = profile.Path(),
                        .startTime = Platform::Calendar::Parse("2027-01-15T12:00:00"),
                        .flushWrites = false,
                        .echoLog = false};
    // "1280x720" sets x to 1280 and y to 720; without the variable the default window stays.
    if (const char* window = std::getenv("BRINDLECOVE_WINDOW"))
        std::sscanf(window, "%dx%d", &options.window.x, &options.window.y);
    profile.SkipTutorial();
}

// Quitting first lets the old game's errors be checked and its time be kept before its driver is
// replaced.
void GameTest::Launch() {
    Quit();
    driver = std::make_unique<Tools::Driver>(options);
    WaitForLobby();
}

void GameTest::WaitForLobby() {
    const auto loaded = [] { return std::ranges::count(World::Get().SceneNames(), "1 Loading") == 0; };
    if (!driver->WaitFor(loaded)) throw std::runtime_error("The loading screen never went away");
    driver->Wait(0.5f);
}

void GameTest::ExpectOfflineErrors() {
    for (const char* line : {"No internet connection available.", "Player is not signed in.", "Failed to save data"})
        expectedErrors.emplace_back(line);
}

int GameTest::Balance(InventoryKey key) { return Managers::CurrencyManager::Instance().GetBalance(key); }

// Does nothing when no game is running, so `TearDown` may follow a test that has already quit. The
// errors and the time are read while the driver still exists, because both come from the live
// game.
void GameTest::Quit() {
    if (!driver) return;
    for (const std::string& line : driver->Game().FirstErrors())
        if (std::ranges::none_of(expectedErrors, [&](const std::string& start) { return line.starts_with(start); }))
            ADD_FAILURE() << "The game logged an error: " << line;
    // The next launch is a little later on the same calendar.
    options.platform.startTime = Platform::Services::Get().calendar.Now();
    // The log is read only once the game is gone, so that an exception during shutdown is found
    // too.
    driver.reset();
    EXPECT_THAT(profile.Read("brindlecove.log"), testing::Not(testing::HasSubstr("Uncaught exception")));
}

void GameTest::Tap(const std::string& control, float settleSeconds) {
    driver->Until(control);
    driver->Tap(control);
    driver->Wait(settleSeconds);
}

// The pointer has to rest on the view for the wheel to reach it. Up to 60 turns go one way and
// then up to 60 the other, which covers a view that starts partway through. It returns quietly if
// the control never comes within reach.
void GameTest::ScrollTo(const std::string& view, const std::string& control) {
    const auto controls = driver->Controls();
    const auto window = std::ranges::find(controls, view, &Tools::Driver::ControlInfo::name);
    if (window == controls.end()) throw std::runtime_error(view + " is not shown");
    driver->Move(window->rect.Center());
    for (const float notches : {-1.f, 1.f}) {
        for (int turns = 0; turns < 60 && !IsReachable(control); ++turns) {
            driver->Wheel(notches);
            driver->Wait(1.5f);
        }
    }
}

std::vector<std::string> GameTest::Texts(const std::string& namePrefix) const {
    std::vector<std::string> texts;
    for (const auto& label : driver->Labels())
        if (label.name.starts_with(namePrefix)) texts.push_back(label.text);
    return texts;
}

// Compares whole texts: a label reading "Coins 5" doesn't show "Coins".
bool GameTest::Shows(const std::string& text) const { return std::ranges::count(Texts(), text) > 0; }

// Uses expectations that don't stop the test, so one call reports every misfit and still takes the
// picture.
void GameTest::Inspect(const std::string& pictureName) {
    for (const auto& label : driver->Labels())
        EXPECT_TRUE(label.fits) << pictureName << ": '" << label.text << "' does not fit " << label.name;
    std::set<std::string> names;
    for (const auto& control : driver->Controls())
        EXPECT_TRUE(names.insert(control.name).second) << pictureName << ": two controls are named " << control.name;
    if (const char* folder = std::getenv("BRINDLECOVE_SHOTS"))
        driver->Shot(std::filesystem::path(folder) / (pictureName + ".png"));
}

}  // namespace Brindlecove::Testing
