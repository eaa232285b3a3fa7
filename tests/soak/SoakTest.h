#pragma once

#include <map>

#include "soak/Monkey.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {

/// Mistreats the whole game. These tests have a short form, and a long one that `tools/soak` asks for by way of the
/// environment. BRINDLECOVE_SEED picks what chance does, in the game and to it.
class SoakTest : public GameTest {
protected:
    /// Texts by their path in the data folder.
    using Files = std::map<std::string, std::string>;

    SoakTest();

    static int Setting(const char* variable, int otherwise);
    static bool IsLongForm() { return Setting("BRINDLECOVE_SOAK", 0); }

    /// Plenty of everything, and a strong party in both modes.
    static void Enrich(const Profile& target, int stage);
    /// Every file below "Saves".
    Files Saves() const;

    /// Throws as soon as the game logs an error, a balance is below zero or the battle is in a state that cannot be.
    void Unleash(Monkey& monkey, int actions);
    /// Does what a sensible player would until a new run is under way, and throws if that never comes.
    void FindTheWayToARun();
    /// The same, until that control is within reach.
    void FindTheWayTo(const std::string& control);

    const std::uint32_t seed = Setting("BRINDLECOVE_SEED", 1);

private:
    void CheckHealth() const;
    void FindTheWay(const std::function<bool(bool inOldRun)>& arrived);
    void TapTheWayOut(bool leaveRun);
};

}  // namespace Brindlecove::Testing
