/*
 * Runs skills and weapons against a boss and checks its health, the saved progress and what stays
 * out of the pool. The fixture starts a boss battle in place of the arena's own set-up and takes
 * the guardian's range away, keeping the value for the test that wants it to attack. Rest puts the
 * guardian back to full health with no mark on it, so that one buddy's leftovers don't count for
 * the next.
 */
#include "gameplay/enemies/Guardian.h"
#include "gameplay/skills/Arena.h"
#include "gameplay/skills/FeatheredDownpour.h"

namespace Brindlecove::Testing {
namespace {

using enum BuddyId;

/// The party stands before a guardian that is too sturdy to fall, and keeps still until it is given its range back.
class GuardianSkillTest : public Arena {
public:
    void SetUp() override {
        Launch();
        Battle().StartBoss();
        Hero().weaponAnimator->SetEnabled(false);
        Hero().hitableObject->SetHealth(kDummyHealth);
        guardian = World::Get().Find<Guardian>();
        range = std::exchange(guardian->characterStats.range, 0);
        ASSERT_TRUE(driver->WaitFor([] { return Hero().isStop; }));
        Wait(1);
    }

    /// Sends the buddy away, lets what it began run out, and heals the guardian.
    void Rest() const {
        if (buddy) buddy->Object().SetActive(false);
        Wait(16);
        guardian->hitableObject->SetHealth(kDummyHealth);
        // Venom leaves a reduction of -1, which doubles later hits, so healing alone would not
        // undo it.
        guardian->hitableObject->SetReduction(0);
    }

    Ref<Guardian> guardian;
    float range = 0;
};

TEST_F(GuardianSkillTest, EverySkillWoundsItForGoodAndNoneMovesIt) {
    const auto progress = [] { return Managers::GuardianManager::Instance().Data().damageProgress; };
    const Vec2 home = guardian->Object().Position();
    const int layer = guardian->Object().Layer();
    // None stands for the hero, who is on the field already and so needs no Field call.
    for (const BuddyId id : {None, Pig, Ox, Rooster, Rat, Dragon, Snake}) {
        SCOPED_TRACE(EnumName(id));
        Rest();
        guardian->hitableObject->SetHealth(10000);
        const int before = progress();
        (id == None ? Hero() : Field(id)).UseSkill();
        ASSERT_TRUE(driver->WaitFor([&] { return Lost(*guardian) > 0; }, 4));
        Wait(0.2f);
        Inspect("guardian-" + EnumName(id));
        Wait(6);
        // Rounding costs less than 1 a hit, so a margin of 45 has room for at least 45 hits.
        EXPECT_NEAR(progress() - before, Lost(*guardian), 45) << "each hit is saved as a whole number";
        EXPECT_EQ(guardian->Object().Position(), home);
        EXPECT_EQ(guardian->Object().Layer(), layer);
        EXPECT_TRUE(Hero().isStop);
    }
}

TEST_F(GuardianSkillTest, APiercingFeatherHitsItOnceOnTheWayDown) {
    Rest();
    Field(Rooster).Object().Get<FeatheredDownpour>()->SetTwiceChance(0);
    const float plain = Suffers(*guardian, [&] { Cast(3); });
    Evolve(2);
    // If a plain cast deals 100, this accepts 50 to 150; feathers that hit twice would deal about
    // 200 and fail.
    EXPECT_NEAR(Suffers(*guardian, [&] { Cast(3); }), plain, plain / 2);
}

TEST_F(GuardianSkillTest, ASkillCanFellItInMidSally) {
    guardian->characterStats.range = range;
    // The large health keeps all three alive through a wait of up to 200 seconds for the first
    // attack.
    for (const BuddyId id : {Snake, Dragon, Rat}) Field(id).hitableObject->SetHealth(kDummyHealth);
    ASSERT_TRUE(driver->WaitFor([&] { return guardian->State() == Guardian::BossState::Attack1; }, 200));
    guardian->hitableObject->SetHealth(kDummyHealth);
    for (const auto& unit : Battle().buddiesList) unit->UseSkill();
    Wait(1.5f);
    // Written only after the skills have had 1.5 seconds to get going, so that the guardian falls
    // while their effects are still out.
    guardian->hitableObject->health = 1;
    ASSERT_TRUE(driver->WaitFor([] { return !Battle().isStart; }, 2));
    Wait(16);
    EXPECT_EQ(Managers::GuardianManager::Instance().Data().beatenCount, 1);
    EXPECT_EQ(Managers::GuardianManager::Instance().Data().damageProgress, 0);
    EXPECT_EQ(Out("PoisonDebuff") + Out("FrostBall") + Out("PoisonDart") + Out("SetBuffDebuff"), 0);
}

TEST_F(GuardianSkillTest, AFullPartysFireNeverBleachesIt) {
    Rest();
    for (const BuddyId id : {Snake, Rooster, Ox}) Field(id, 10);
    for (const auto& unit : Battle().buddiesList) unit->weaponAnimator->SetEnabled(true);
    Hero().weaponAnimator->SetEnabled(true);
    Wait(2);
    Battle().buddiesList[1]->UseSkill();
    for (int look = 0; look < 4; ++look) {
        // Passes only if the flash stays at or below 0.25 for the whole window; four windows cover
        // about 2.2 seconds.
        EXPECT_FALSE(driver->WaitFor([&] { return guardian->allRenderers[0]->flashAmount > 0.25f; }, 0.55f));
        Inspect(fmt::format("guardian-fire-{}", look));
    }
    // Without this, a party that never hits would pass the flash check too.
    EXPECT_GT(Lost(*guardian), 0);
}

}  // namespace
}  // namespace Brindlecove::Testing
