/*
 * Casts skills in a real battle and checks what they cost, when their effect appears and where it
 * lands. StartWith stores a team with a single buddy, so the front of buddiesList is the one under
 * test. The parameterized test runs once for each row at the end, while the other two cover
 * aiming: no foe in reach, and a foe that disappears during the cast.
 */
#include "gameplay/skills/Arena.h"

namespace Brindlecove::Testing {
namespace {

// One row of the skill table. The climax is the pause before the picture is taken, counted for Dog
// from the moment its skill becomes active.
struct Casting {
    std::string caster;
    /// What the cast takes from the pool, and the seconds from then to its best moment.
    std::string pooled;
    float climax;
};

class CastingTest : public GameTest, public testing::WithParamInterface<Casting> {
protected:
    void StartWith(const std::string& buddy) {
        const auto saved = [](const std::string& name) {
            return nlohmann::json{{"name", name}, {"levelAtk", 0}, {"levelHp", 3}};
        };
        // Two nameless entries fill the places before the buddy.
        profile.PatchSave("BuddyGameplayData", {{"Buddies", {saved(""), saved(""), saved(buddy)}}});
        Launch();
        Tap("Battle.Start");
    }
};

TEST_P(CastingTest, ATouchPaysAndCasts) {
    const Casting& casting = GetParam();
    const bool isHero = casting.caster == "Monkey", isPassive = casting.caster == "Dog";
    // The hero casts without being a buddy, so Pig fills the team and gives the distance check
    // below a front to measure from.
    StartWith(isHero ? "Pig" : casting.caster);
    GameManager& battle = Arena::Battle();
    const Players& front = *battle.buddiesList.front();
    const float cost = (isHero ? Arena::Hero() : front).CharacterData().chiSkillCost;

    ASSERT_TRUE(driver->WaitFor([&] {
        // Health is restored at every poll, so that the foes live long enough to come within 5
        // units and be there for the cast.
        for (const auto& enemy : battle.enemyList) enemy->hitableObject->SetHealth(2000);
        const Enemy* nearest = battle.GetClosestEnemy(front.Object().Position());
        return nearest && nearest->Object().Position().x - front.Object().Position().x < 5;
    }));
    battle.IncreaseChi(10);
    // Read after the increase, so that the cost is measured from what the pool really holds.
    const float chi = battle.chiAmount;

    if (isPassive) {
        EXPECT_FALSE(IsReachable("Skill.0"));
        ASSERT_TRUE(driver->WaitFor([&] { return front.IsSkillActive(); }));
        // A passive skill has no button and fires by itself. It adds chi, at least 3 here, where
        // the others pay.
        EXPECT_GE(battle.chiAmount, chi + 3);
    } else {
        Tap(isHero ? "Skill.Hero" : "Skill.0", 0);
        // The tolerance of 1 leaves room for chi that flows in meanwhile: from 10 with a cost of
        // 4, anything from 5 to 7 passes.
        EXPECT_NEAR(battle.chiAmount, chi - cost, 1);
        EXPECT_EQ(Arena::Out(casting.pooled), 0) << "before the animation gets there";
        ASSERT_TRUE(driver->WaitFor([&] { return Arena::Out(casting.pooled) > 0; }, 3));
    }
    driver->Wait(casting.climax);
    Inspect("cast-" + casting.caster);
}

TEST_F(CastingTest, ASkillAimedAtAFoeCostsNothingWhileNoFoeIsInReach) {
    for (const char* caster : {"Rooster", "Rat"}) {
        // Each caster gets a fresh launch, so the battle and buddy references are fetched anew
        // inside the loop.
        StartWith(caster);
        GameManager& battle = Arena::Battle();
        const Players& buddy = *battle.buddiesList.front();
        battle.IncreaseChi(30);
        const float chi = battle.chiAmount;
        Tap("Skill.0", 0.1f);
        // Not an equality, because chi may grow by itself; what matters is that nothing was taken.
        EXPECT_GE(battle.chiAmount, chi) << caster;
        EXPECT_FALSE(buddy.IsSkillActive()) << caster;

        ASSERT_TRUE(driver->WaitFor([&] { return buddy.GetTarget() != nullptr; })) << caster;
        Tap("Skill.0", 0);
        EXPECT_LT(battle.chiAmount, chi) << caster;
        EXPECT_TRUE(buddy.IsSkillActive()) << caster;
    }
}

TEST_F(CastingTest, ARainCalledOnAFoeThatFleesFallsWhereItWasAimed) {
    StartWith("Rooster");
    GameManager& battle = Arena::Battle();
    const Players& rooster = *battle.buddiesList.front();
    battle.IncreaseChi(30);
    // The target has to be an Enemy, as a target of another kind would not do for a foe that
    // flees.
    ASSERT_TRUE(driver->WaitFor([&] { return rooster.GetTarget() && rooster.GetTarget()->Get<Enemy>(); }));
    // Remembered before the cast, because the target is gone by the time the rain falls.
    const float aimedAt = rooster.GetTarget()->Position().x;
    Tap("Skill.0", 0);
    // Every foe flees before the Rooster's call ends, the camp that they came from included, and new ones keep away:
    // nothing is left in reach to be aimed at anew.
    const auto rain = [] {
        SceneObject* found = nullptr;
        Arena::Battle().Object().Scene().Walk([&](SceneObject& object) {
            if (object.name == "RoosterSkill" && object.IsActiveSelf()) found = &object;
        });
        return found;
    };
    ASSERT_TRUE(driver->WaitFor(
        [&] {
            // Loops over a copy, so that a foe leaving enemyList when it is switched off cannot
            // upset the iteration. Running this at every poll also removes newcomers.
            for (const auto& enemy : std::vector(battle.enemyList)) enemy->Object().SetActive(false);
            for (const auto& camp : battle.enemyBaseCamps) camp->Object().SetActive(false);
            return rain() != nullptr;
        },
        3));
    EXPECT_EQ(rooster.GetTarget(), nullptr);
    EXPECT_NEAR(rain()->Position().x, aimedAt, 0.5f);
}

// The caster doubles as the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Skills, CastingTest,
                         testing::Values(Casting{"Monkey", "MonkeyClone", 0.35f}, Casting{"Pig", "IronMaul", 0.2f},
                                         Casting{"Ox", "Axe", 0.4f}, Casting{"Rooster", "RoosterSkill", 0.85f},
                                         Casting{"Rat", "Dagger", 0.15f}, Casting{"Dragon", "FrostBall", 1.1f},
                                         Casting{"Snake", "PoisonDart", 0.7f},
                                         Casting{"Rabbit", "LunarBlessingEffect", 0.8f}, Casting{"Dog", "", 0.45f}),
                         [](const auto& row) { return row.param.caster; });

}  // namespace
}  // namespace Brindlecove::Testing
