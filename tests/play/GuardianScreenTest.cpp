/*
 * Follows a guardian from its listing through the fight to its reward, with the profile supplying
 * keys, guardian coins and earlier progress. The fights are decided by dealing damage directly to
 * the live objects instead of waiting for units to win, while menus and popups are driven by taps.
 * The long test is one chain: the damage saved by the lost first fight is what lets the second one
 * end in a win.
 */
#include "data/Config.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/HitableObject.h"
#include "gameplay/units/Players.h"
#include "managers/GuardianManager.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {
namespace {

using Gameplay::GameManager;
using testing::Contains;
using testing::ElementsAre;
using enum InventoryKey;

class GuardianScreenTest : public GameTest {
protected:
    // Needs a running fight: it takes the first entry of the enemy list, so the list must not be
    // empty.
    static Gameplay::HitableObject& Guardian() {
        return GameManager::Instance().GetEnemyList().front()->GetHitableObject();
    }
    int SavedDamage() const { return profile.Save("GuardianPlayerData")["damageProgress"]; }
};

TEST_F(GuardianScreenTest, ListsEachGuardianOfTheCycleWithItsGrownBounty) {
    const Data::Config& config = Data::Config::Get();
    for (const int beaten : {2, 4}) {
        // The save is patched between Quit and Launch, so that each start reads its own number of
        // beaten guardians.
        Quit();
        profile.PatchSave("GuardianPlayerData", {{"beatenCount", beaten}, {"damageProgress", 9000}});
        Launch();
        Tap("Tab.Boss", 2);
        Inspect(fmt::format("guardian-{}", beaten));
        EXPECT_TRUE(Shows(fmt::format("Guardian Lv. {}", beaten + 1)));
        // The guardians repeat in a cycle: with three of them, 2 beaten shows entry 2 and 4 beaten
        // shows entry 1. The other names must be absent.
        for (std::size_t i = 0; i < config.guardians.size(); ++i)
            EXPECT_EQ(Shows(config.guardians[i].displayName), i == beaten % config.guardians.size());
        const Data::GuardianReward& reward = config.guardianReward;
        // The bounty grows by a fixed step per beaten guardian: a base of 10 with a growth of 5
        // gives 30 after 4.
        EXPECT_THAT(Texts("Guardian.Scrolls"), Contains(std::to_string(reward.scroll + beaten * reward.scrollGrowth)));
        EXPECT_THAT(Texts("Guardian.Seals"), Contains(std::to_string(reward.seal + beaten * reward.sealGrowth)));
    }
}

TEST_F(GuardianScreenTest, AGuardianIsWornDownOverTwoKeys) {
    constexpr int kPurse = 90'000;
    profile.SetBalance(BossKey, 2);
    profile.SetBalance(CoinGuardian, kPurse);
    profile.SetBalance(Scroll, 0);
    Launch();
    const int coins = profile.Balance(Coins), health = Managers::GuardianManager::Instance().GetBossStat().health;

    Tap("Tab.Boss", 2);
    Inspect("guardian-listing");
    Tap("Guardian.Choose");
    Tap("Card1.Add");
    Tap("Card1.Hire0");
    for (int level = 0; level <= 5; ++level) Tap("Card1.Attack", 0.1f);
    Tap("Evo.Option1");
    Inspect("guardian-setup");
    EXPECT_THAT(Texts("Guardian.PouchHint"), ElementsAre(testing::HasSubstr("one full pouch of 1 800 guardian coins")));
    EXPECT_THAT(Texts("Guardian.Keys"), ElementsAre("2/1"));
    // Preparing for the guardian is paid from its own purse, and the ordinary coins must stay as
    // they were at launch.
    EXPECT_LT(profile.Balance(CoinGuardian), kPurse);
    EXPECT_EQ(profile.Balance(Coins), coins);
    EXPECT_EQ(profile.Save("BuddyGameplayData")["GuardianBuddies"][1]["evoChoice"].size(), 1u);

    Tap("Guardian.Start", 3);
    Inspect("guardian-fight");
    // Half now and half plus one in the second fight: of 1000 health, 500 go here, at most 500 are
    // left, and 501 finish it. The death of the player between the two ends the first fight as a
    // loss.
    Guardian().GetDamage(health / 2.f);
    GameManager::Instance().GetMonkeyPlayer().Object().Get<Gameplay::HitableObject>()->Dead();
    Tap("Lose.Retry", 3);
    const int wounds = SavedDamage();
    // At least half, not exactly half, because the hired units may have struck as well.
    EXPECT_GE(wounds, health / 2);
    EXPECT_THAT(Texts("Guardian.Keys"), ElementsAre("1/1"));
    EXPECT_TRUE(IsReachable("Card1.Attack"));

    Tap("Guardian.Start");
    EXPECT_LE(Guardian().GetHealth(), health - wounds);
    Guardian().GetDamage(health / 2.f + 1);
    driver->Until("Win.Claim");
    driver->Wait(1);
    Inspect("guardian-win");
    EXPECT_THAT(Texts("Win.Note"),
                ElementsAre(testing::HasSubstr("guardian coins stay behind: your next guardian fight begins")));
    Tap("Win.Claim");
    driver->Until("Reward.Close");
    Inspect("guardian-reward");
    Tap("Reward.Close", 2);
    // The scrolls began at 0 and no guardian had been beaten before, so the reward is the base
    // amount without growth.
    EXPECT_EQ(profile.Balance(Scroll), Data::Config::Get().guardianReward.scroll);
    EXPECT_EQ(SavedDamage(), 0);
    EXPECT_TRUE(Shows("Guardian Lv. 2"));

    Tap("Guardian.Choose");
    Inspect("guardian-no-key");
    EXPECT_THAT(Texts("Guardian.Keys"), ElementsAre("0/1"));
    EXPECT_FALSE(IsReachable("Guardian.Start"));
    Tap("Guardian.Close");
    Tap("Tab.Battle");
    EXPECT_TRUE(IsReachable("Battle.Start"));
    EXPECT_FALSE(GameManager::Instance().IsBossMode());
}

}  // namespace
}  // namespace Brindlecove::Testing
