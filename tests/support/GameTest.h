#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/GlobalEnum.h"
#include "driver/Driver.h"
#include "support/ScratchFolder.h"

namespace Brindlecove::Testing {

/// A data folder, to be filled before a launch and read after it.
class Profile : public ScratchFolder {
public:
    /// A record's save, by its type's name, such as "HeroData". Null if there is none.
    nlohmann::json Save(const std::string& record) const;
    /// Sets these fields of a save. What a new save then lacks, the game fills in.
    void PatchSave(const std::string& record, const nlohmann::json& fields) const;

    void SetPreference(const std::string& key, const nlohmann::json& value) const;
    nlohmann::json Preference(const std::string& key) const;
    void SkipTutorial() const { SetPreference("TutorialPhaseType", 16); }

    void SetBalance(InventoryKey key, int amount) const;
    /// Throws if the save holds none of that currency.
    int Balance(InventoryKey key) const;

    /// The parameters of each analytics event of that name so far.
    std::vector<nlohmann::json> Events(const std::string& name) const;
};

/// The balance that a purse in the save's and the cloud's form holds, or nothing if it holds none of that currency.
std::optional<int> BalanceIn(const nlohmann::json& purse, InventoryKey key);

/// The saved evolutions of a buddy that took the first stat boost at each fifth attack level below this one, as
/// every buddy does that the player has raised so far.
nlohmann::json EvolutionsPaidFor(int atkLevel);

/// Plays the whole game by touch. The profile is past the tutorial unless a test says otherwise, and the test fails if
/// the game logs an error.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override { Quit(); }

    /// Starts the game, or quits it and starts it again, and waits until the loading screen has gone.
    void Launch();
    void Quit();
    void WaitForLobby();
    /// Allows the error lines that playing with no network brings.
    void ExpectOfflineErrors();

    /// What the running game holds of a currency.
    static int Balance(InventoryKey key);

    /// Waits for the control, taps it, and gives what it opens a moment to settle.
    void Tap(const std::string& control, float settleSeconds = 0.4f);
    bool IsReachable(const std::string& control) const { return driver->IsReachable(control); }
    /// Turns the wheel over a scroll view until the control can be reached.
    void ScrollTo(const std::string& view, const std::string& control);

    /// The texts of the visible labels, or of those whose name starts like that.
    std::vector<std::string> Texts(const std::string& namePrefix = "") const;
    bool Shows(const std::string& text) const;
    /// Fails the test if a visible label does not fit or two visible controls share a name. With BRINDLECOVE_SHOTS
    /// set to a folder it also leaves a picture there; BRINDLECOVE_WINDOW=WxH picks the screen.
    void Inspect(const std::string& pictureName);

    Profile profile;
    App::Options options;
    /// Error lines that begin like one of these do not fail the test.
    std::vector<std::string> expectedErrors;
    std::unique_ptr<Tools::Driver> driver;
};

}  // namespace Brindlecove::Testing
