/*
 * Gives the soak tests rich profiles, checks on the running game and a way back into play. Unleash
 * lets a Monkey act and after each action throws if an unexpected error was logged, a balance is
 * negative or the battle screen stays inconsistent. FindTheWay is the player who takes over,
 * tapping one way out at a time until its condition holds or its patience ends. Failures are
 * thrown, so that a caller can catch them and add the Monkey's trail. Both need the driver of an
 * earlier launch.
 */
#include "soak/SoakTest.h"

#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/CurrencyManager.h"

namespace Brindlecove::Testing {
namespace {

using nlohmann::json;

/// The first stage has no way out but its end, which can take minutes.
constexpr double kPatienceSeconds = 900;

bool IsRunning() {
    const auto* game = Gameplay::GameManager::Current();
    return game && game->isStart;
}

/// What is wrong with the battle as the player sees it, if anything. It may be so for a moment, between two states.
std::string Oddity(const Tools::Driver& driver) {
    if (IsRunning() && driver.IsReachable("Tab.Battle")) return "The tabs can be reached during a run";
    // The checks below make sense only while a run can be started, which a reachable Battle.Start
    // shows. An empty string means that nothing is wrong.
    if (!driver.IsReachable("Battle.Start")) return "";

    const auto& game = Gameplay::GameManager::Instance();
    if (game.isStart || game.bossMode) return "A stage is on offer, but the field is not set for it";
    if (!game.GetEnemyList().empty()) return "Enemies are left over from the last run";
    if (World::Get().FindAll<Gameplay::Players>().size() != game.buddiesList.size() + 1)
        return "A buddy is on the field, but not in the party";
    if (Time().scale != 1) return "Time has not gone back to its pace";

    // A free slot is saved as an entry with an empty name, so those are taken off: four entries
    // with two of them empty match a party of two.
    const auto& saved = Managers::BuddyGameplayManager::Instance().Data().Buddies;
    if (std::ssize(saved) - std::ranges::count(saved, "", &Data::DataBuddyGameplay::name) !=
        std::ssize(game.buddiesList))
        return "The party is not as large as the saved one";
    for (int slot = 0; slot < std::ssize(saved); ++slot) {
        const Gameplay::Players* buddy = game.BuddyInSlot(slot);
        if (buddy ? saved[slot] !=
                        Data::DataBuddyGameplay{buddy->Name(), buddy->atkLevel, buddy->hpLevel, buddy->currentEvos}
                  : !saved[slot].name.empty())
            return fmt::format("The buddy in slot {} is not the saved one", slot);
    }
    return "";
}

}  // namespace

SoakTest::SoakTest() {
    options.seed = seed;
    options.platform.account = "wanderer";
}

int SoakTest::Setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

void SoakTest::Enrich(const Profile& target, int stage) {
    target.SkipTutorial();
    for (const InventoryKey key : kEnumValues<InventoryKey>) target.SetBalance(key, 5'000'000);

    json party, episodes = json::array();
    for (const BuddyId buddy : {BuddyId::Rooster, BuddyId::Pig}) {
        const json boost{{"evoType", 0}, {"abilitiesIndex", 0}, {"level", 0}, {"buddyId", buddy}};
        party.push_back({{"name", EnumName(buddy)}, {"levelAtk", 8}, {"levelHp", 4}, {"evoChoice", {boost}}});
    }
    for (int i = 0; i < stage; ++i) episodes.push_back({{"chestCount", 0}, {"beaten", true}});
    target.PatchSave("BuddyGameplayData", {{"Buddies", party},
                                           {"GuardianBuddies", party},
                                           {"Episodes", episodes},
                                           {"CurrentStage", stage},
                                           {"LevelChiUpgrade", 40},
                                           {"LevelChiGuardian", 40}});

    // Each stage gets a deck of its own, so that every buddy has its turn.
    json deck;
    // Stage 3 with at least five buddies gives the ids 3, 4, 0 and 1.
    for (int slot = 0; slot < 4; ++slot) deck.push_back({{"Id", (stage + slot) % std::min(stage + 2, kBuddyCount)}});
    target.PatchSave("BuddyData", {{"Levels", {30, 9, 30, 19, 4, 24, 14, 29, 1}}, {"CurrentDeck", deck}});

    json items;
    for (const SlotType slot : kEnumValues<SlotType>)
        for (const Rarity rarity : kEnumValues<Rarity>)
            items.push_back({{"ItemId", EnumName(slot)}, {"Rarity", rarity}});
    target.PatchSave("HeroData", {{"OwnedItems", items}});
}

// Names are relative to the profile, so that a test can hand each one back to profile.Write to
// restore the file.
SoakTest::Files SoakTest::Saves() const {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profile / "Saves"))
        if (entry.is_regular_file()) files[entry.path().lexically_relative(profile.Path())] = profile.Read(entry);
    return files;
}

void SoakTest::Unleash(Monkey& monkey, int actions) {
    while (actions-- > 0) {
        monkey.Act(*driver);
        CheckHealth();
        // The oddity is worked out again for the message, so it describes the state after the wait
        // has run out.
        if (!driver->WaitFor([&] { return Oddity(*driver).empty(); }, 2)) throw std::runtime_error(Oddity(*driver));
    }
}

void SoakTest::CheckHealth() const {
    // Expected errors are matched by how they begin, so the details that follow may vary.
    for (const std::string& line : driver->Game().FirstErrors())
        if (std::ranges::none_of(expectedErrors, [&](const std::string& start) { return line.starts_with(start); }))
            throw std::runtime_error("The game logged an error: " + line);
    if (const auto* purse = Managers::CurrencyManager::Current()) {
        for (const InventoryKey key : kEnumValues<InventoryKey>)
            if (purse->GetBalance(key) < 0) throw std::runtime_error(EnumName(key) + " fell below zero");
    }
}

void SoakTest::FindTheWayToARun() {
    // A run that was under way on entry does not count, nor does one whose time is slowed or
    // stopped.
    FindTheWay([&](bool inOldRun) { return !inOldRun && IsRunning() && Time().scale >= 1; });
}

void SoakTest::FindTheWayTo(const std::string& control) {
    FindTheWay([&](bool) { return IsReachable(control); });
}

void SoakTest::FindTheWay(const std::function<bool(bool inOldRun)>& arrived) {
    bool inOldRun = IsRunning();
    for (const double end = Time().realNow + kPatienceSeconds; Time().realNow < end; driver->Wait(0.5f)) {
        // Once the old run has been seen to end this stays false for good, so a run that starts
        // afterwards counts as new and is not left again.
        inOldRun &= IsRunning();
        if (arrived(inOldRun)) return;
        TapTheWayOut(inOldRun);
    }

    std::vector<std::string> names;
    for (const auto& control : driver->Controls())
        if (control.reachable) names.push_back(control.name);
    Inspect("stuck");
    throw std::runtime_error(fmt::format("The player is stuck. The time scale is {}, and within reach are: {}",
                                         Time().scale, fmt::join(names, " ")));
}

void SoakTest::TapTheWayOut(bool leaveRun) {
    const auto controls = driver->Controls();
    // Earlier names win when several can be reached, and one tap ends the call, since it may
    // change what is on screen. Names are matched by their ends, so .Close covers Pouch.Close and
    // Abilities.Close alike.
    for (const std::string_view ending :
         {"Tutorial.Tap", "DeckChange.Confirm", "Token.Use", ".Close", "Ad.Continue", "Evo.Option1", "Win.Claim",
          "Lose.Retry", "Battle.Exit", "Battle.Start", "Tab.Battle"}) {
        // Only the old run is to be left; without this test a new one could be quit as soon as it
        // began.
        if (ending == "Battle.Exit" && !leaveRun) continue;
        for (const auto& control : controls)
            if (control.reachable && control.name.ends_with(ending)) return driver->Tap(control.name);
    }
}

}  // namespace Brindlecove::Testing
