#include <sstream>

#include "driver/Script.h"
#include "managers/CurrencyManager.h"
#include "persistence/CloudSaveSystem.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using StartUpTest = GameTest;

TEST_F(StartUpTest, TheBarFillsAndTheScreensTakeOverWithOrWithoutANetwork) {
    for (const bool offline : {false, true}) {
        options.platform.offline = offline;
        if (offline) ExpectOfflineErrors();
        driver = std::make_unique<Tools::Driver>(options);
        ASSERT_TRUE(driver->WaitFor([&] { return Shows("60%"); }));
        Inspect("loading");
        WaitForLobby();
        EXPECT_THAT(World::Get().SceneNames(),
                    ElementsAre("Gameplay", "UI-Main-Footer", "UI-Shop", "UI-Hero", "UI-Gameplay", "UI-Buddies",
                                "UI-Guardian", "UI-Tutorial", "UI-Map", "UI-New-Hero"));
        Quit();
        EXPECT_THAT(profile.Read("brindlecove.log"), HasSubstr("Loading complete!"));
    }
}

TEST_F(StartUpTest, NothingUnderTheLoadingScreenTakesATouch) {
    driver = std::make_unique<Tools::Driver>(options);
    std::set<std::string> reachable;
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
    ASSERT_EQ(answers.size(), 13u);
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i]["ok"], i >= 8) << answers[i];
    EXPECT_FALSE(answers[10]["labels"].empty());
    EXPECT_THAT(answers[11]["scenes"].get<std::vector<std::string>>(), Contains("1 Loading"));
}

}  // namespace
}  // namespace Brindlecove::Testing
