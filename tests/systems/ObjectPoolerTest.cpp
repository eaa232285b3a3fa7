/*
 * Tests that the pooler hands out copies by name, reuses those that are switched off and respects
 * its limits. Fill builds a pool from a list of items and must come before Take, which fetches a
 * copy and switches it on as a user would.
 */
#include "systems/ObjectPooler.h"

#include <array>

#include "support/WorldTest.h"

namespace Brindlecove::Systems {
namespace {

class ObjectPoolerTest : public WorldTest {
protected:
    static Template Named(std::string name) {
        return {std::move(name), [](SceneObject&) {}};
    }

    void Fill(std::vector<ObjectPoolItem> items) {
        SceneObject& object = scene.Instantiate(Named("Pool"), false);
        pool = object.Add<ObjectPooler>();
        pool->dataItemSource.poolItems = std::move(items);
        // Switched on only now that the items are in place.
        object.SetActive(true);
    }

    SceneObject* Take(std::string_view name) {
        SceneObject* object = pool->GetPooledObject(name);
        // A copy counts as in use while it is active, so without this the next call could return
        // it again.
        if (object) object->SetActive(true);
        return object;
    }

    Ref<ObjectPooler> pool;
};

TEST_F(ObjectPoolerTest, HandsOutWhatIsFreeAndGrowsOnlyWhereItMay) {
    Fill({{Named("Bullet"), 2, false},
          {Named("Slash"), 0, false},
          {Named("Coin"), -1, true},
          {Named("Coil"), 1, false},
          {}});
    // Two Bullets, one Coil and the single Slash taken below make four; the negative count and the
    // blank item add nothing.
    EXPECT_EQ(pool->Object().Children().size(), 4u);

    SceneObject* first = Take("bullet");
    EXPECT_EQ(first->name, "Bullet");
    EXPECT_NE(Take("BULLET"), nullptr);
    EXPECT_EQ(Take("bullet"), nullptr);
    // Switching a copy off is all it takes to give it back.
    first->SetActive(false);
    EXPECT_EQ(Take("bullet"), first);

    EXPECT_NE(Take("slash"), nullptr);
    EXPECT_EQ(Take("slash"), nullptr);
    // Both copies stay switched on, so the pool has to grow to supply two different ones.
    EXPECT_NE(Take("coin"), Take("coin"));
    EXPECT_EQ(Take("COIL")->name, "Coil");
    EXPECT_EQ(Take("coil"), nullptr);
    EXPECT_EQ(Take("arrow"), nullptr);
    // Given a template instead of a name, the pool supplies a copy even of something it was not
    // filled with.
    EXPECT_EQ(pool->GetPooledObject(Named("Arrow"))->name, "Arrow");
}

TEST_F(ObjectPoolerTest, ACopyComesBackWithNothingOfItsLastLife) {
    Fill({{Named("Bar")}});
    SceneObject& owner = scene.AddChild("Owner");
    SceneObject* bar = Take("bar");
    bar->SetParent(owner);
    Tween::DelayedCall(*bar, 0.1f, [bar] { bar->SetActive(false); });
    // This frees the bar through its parent, while its delayed call is still pending.
    owner.SetActive(false);

    ASSERT_EQ(Take("bar"), bar);
    // Runs past the 0.1 seconds of that call, which must not switch off the copy in its new use.
    RunSeconds(0.2f);
    EXPECT_TRUE(bar->IsActive());

    bar->Destroy();
    RunFrames();
    EXPECT_NE(Take("bar"), nullptr);
}

// However its copies come to be free, in whatever order, the first free one in the pool's order is handed out.
TEST_F(ObjectPoolerTest, HandsOutTheFirstFreeCopyInItsOrder) {
    Fill({{Named("Spark"), 5, false}});
    std::array<SceneObject*, 5> sparks{};
    for (SceneObject*& spark : sparks) spark = Take("spark");
    SceneObject& carrier = scene.AddChild("Carrier");
    sparks[3]->SetParent(carrier);

    sparks[4]->SetActive(false);
    sparks[2]->SetActive(false);
    // Spark 4 was freed first, but spark 2 comes earlier in the pool.
    EXPECT_EQ(Take("spark"), sparks[2]);
    carrier.SetActive(false);
    EXPECT_EQ(Take("spark"), sparks[3]);
    // Left under the carrier, which is off, the spark would not be active when switched on.
    EXPECT_EQ(sparks[3]->Parent(), &pool->Object());

    // Switched on again by its user, a free copy is in use once more.
    sparks[4]->SetActive(true);
    EXPECT_EQ(Take("spark"), nullptr);

    sparks[1]->Destroy();
    RunFrames();
    sparks[4]->SetActive(false);
    sparks[0]->SetActive(false);
    EXPECT_EQ(Take("spark"), sparks[0]);
    EXPECT_EQ(Take("spark"), sparks[4]);
    // The pool may not grow, so the destroyed spark 1 is not replaced.
    EXPECT_EQ(Take("spark"), nullptr);
}

// A copy that has been carried off can be switched off after its pool is gone.
TEST_F(ObjectPoolerTest, ACopyOutlivesItsPool) {
    Fill({{Named("Mark")}});
    SceneObject* mark = Take("mark");
    // Moved out of the pool, the mark is not destroyed along with it.
    mark->SetParent(scene);
    pool->Object().Destroy();
    RunFrames();
    mark->SetActive(false);
    EXPECT_FALSE(mark->IsActive());
}

}  // namespace
}  // namespace Brindlecove::Systems
