/*
 * Loads and unloads small named scenes through SceneLoadManager and counts how often they are
 * built and how often a completion is called. Work begun by a request finishes while the test runs
 * frames, so counts taken before and after show what happens at once.
 */
#include "managers/SceneLoadManager.h"

#include "support/WorldTest.h"

namespace Brindlecove::Managers {
namespace {

using testing::ElementsAre;

class SceneLoadManagerTest : public WorldTest {
protected:
    SceneLoadManagerTest() {
        // Counting inside the builder tells real builds apart from requests that joined one or
        // found the scene loaded.
        for (const char* name : {"Test", "Map", "Shop"}) world.DefineScene(name, [this](SceneObject&) { ++builds; });
    }

    void Load(const std::string& name, LoadMode mode = LoadMode::Additive) {
        loader.LoadScene(name, mode, {}, complete);
    }

    SceneLoadManager& loader = SceneLoadManager::Instance();
    int builds = 0;
    int completions = 0;
    const SceneLoadManager::Completion complete = [this] { ++completions; };
};

TEST_F(SceneLoadManagerTest, ASecondRequestJoinsTheFirstAndALaterOneCompletesAtOnce) {
    int reports = 0;
    loader.LoadScene(
        "Map", LoadMode::Additive, [&](float) { ++reports; }, complete);
    Load("Map");
    EXPECT_EQ(completions, 0);
    RunFrames(5);
    EXPECT_GT(reports, 0);
    EXPECT_EQ(completions, 2);

    // Map is already loaded, so its completion runs inside the call and nothing is built again.
    Load("Map");
    EXPECT_EQ(completions, 3);
    RunFrames(5);
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(loader.LoadedScenes(), ElementsAre("Test", "Map"));
}

TEST_F(SceneLoadManagerTest, ASingleLoadLeavesOnlyItsSceneEvenWithAnotherOnItsWay) {
    Load("Map");
    RunFrames(5);
    Load("Shop");
    Load("Test", LoadMode::Single);
    Load("Test", LoadMode::Single);
    RunFrames(10);
    // Map, Shop and Test are built once each, the repeated request for Test joining the first. All
    // four requests complete, including the one for Shop that the single load overtakes.
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(completions, 4);
    EXPECT_THAT(loader.LoadedScenes(), ElementsAre("Test"));
    EXPECT_EQ(world.SceneNames(), loader.LoadedScenes());
}

TEST_F(SceneLoadManagerTest, UnloadsOnlyWhatItKnowsAndNeverCompletesAFailedLoad) {
    loader.UnloadScene("Map", complete);
    EXPECT_EQ(completions, 1);

    Load("Nowhere");
    loader.UnloadScene("Test", complete);
    RunFrames(5);
    // One completion came from unloading the unknown Map and one from unloading Test; the load of
    // Nowhere adds none.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(loader.LoadedScenes().empty());
    EXPECT_TRUE(world.SceneNames().empty());
}

}  // namespace
}  // namespace Brindlecove::Managers
