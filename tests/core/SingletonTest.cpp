/*
 * Pins down how the two kinds of singleton differ: the persistent one creates itself and keeps its
 * first instance across scene loads, while the scene one follows the latest arrival.
 */
#include "core/Singleton.h"

#include "support/WorldTest.h"

namespace Brindlecove::Core {
namespace {

struct Keeper : PersistentSingleton<Keeper> {};
struct Local : Singleton<Local> {};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, APersistentOneIsMadeOnDemandAndOutlivesLoadsAndCopies) {
    EXPECT_FALSE(Keeper::HasInstance());
    Keeper& first = Keeper::Instance();
    EXPECT_EQ(first.Object().name, "Keeper_AutoCreated");

    // The copy sits two levels below the root, so nested duplicates are covered too.
    world.DefineScene("Next", [](SceneObject& root) { root.AddChild("Group").AddChild("Copy").Add<Keeper>(); });
    world.LoadScene("Next", LoadMode::Single);
    RunFrames(2);
    EXPECT_EQ(Keeper::Current(), &first);
    EXPECT_EQ(world.FindAll<Keeper>(Among::All).size(), 1u);
}

TEST_F(SingletonTest, TheLastSceneSingletonWinsUntilItIsDestroyed) {
    Local& first = scene.AddChild("First").Add<Local>();
    Local& second = scene.AddChild("Second").Add<Local>();
    EXPECT_EQ(&Local::Instance(), &second);
    second.Object().Destroy();
    RunFrames();
    // Asked before Instance, which goes on to find the survivor where TryGetInstance gives null.
    EXPECT_EQ(Local::TryGetInstance(), nullptr);
    EXPECT_EQ(&Local::Instance(), &first);
}

}  // namespace
}  // namespace Brindlecove::Core
