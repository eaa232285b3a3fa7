/*
 * Checks how the start-up fetches the remote configuration, when that forces an update, and which
 * events reach the log in the data folder. Open launches the game on the test's scratch folder, so
 * anything the launch should find must be written there first. Finish then runs frames until the
 * manager says that the start-up need not wait any longer, which can also mean that the fetch has
 * failed.
 */
#include "managers/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "support/Hazards.h"
#include "support/Launch.h"
#include "support/WebDavServer.h"
#include "support/WorldTest.h"

namespace Brindlecove::Managers {
namespace {

using namespace Testing;

class AnalyticsManagerTest : public testing::Test {
protected:
    AnalyticsManager& Open(Platform::Options options = {}) {
        options.dataDir = data.Path();
        launch.reset();
        launch.emplace(options);
        return AnalyticsManager::Instance();
    }

    // Needs an Open before it, since it uses the launch without checking that there is one.
    bool Finish() {
        return launch->RunUntil([] { return AnalyticsManager::Instance().FinishFetchRemoteConfig(); });
    }

    // Members are destroyed in reverse order, so the launch ends while its folder and the log
    // capture still exist.
    LogCapture log;
    ScratchFolder data;
    std::optional<Launch> launch;
};

TEST(VersionTest, ComparesNumbersAsFarAsBothVersionsGo) {
    // A part that is no number, or too large for one, is passed over on both sides. For "1.x.1"
    // against "1.0.2" the middle is skipped and 1 < 2 decides; for "1.2-beta" against "1.3"
    // nothing is left to decide.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.10.0", true}, {"1.3", "1.2.9", false}, {"1.2", "1.2.1", false},         {"1.2-beta", "1.3", false},
        {"1.x.1", "1.0.2", true},  {"1.0.0", "", false},    {"1.0", "99999999999.0", false},
    };
    for (const auto& [current, remote, outdated] : cases) {
        EXPECT_EQ(AnalyticsManager::IsOutdated(current, remote), outdated) << current << " against " << remote;
    }
}

TEST_F(AnalyticsManagerTest, OnlyANewerVersionForThisPlatformForcesAnUpdate) {
    // Android counts as this platform, and its first entry decides: in the second case 0.1 hides
    // the 99.0 behind it. Malformed lists force nothing.
    const std::pair<std::string, bool> cases[] = {
        {R"({"versions":[{"platform":"ios","buildName":"0.1"},{"platform":"android","buildName":"99.0"}]})", true},
        {R"({"versions":[{"platform":"android","buildName":"0.1"},{"platform":"android","buildName":"99.0"}]})", false},
        {R"({"versions":[{"platform":"ios","buildName":"99.0"}]})", false},
        {R"({"versions":[7,{"platform":"android","buildName":99}]})", false},
        {R"({"versions":{"platform":)", false},
        {DeeplyNested("versions"), false},
    };
    for (const auto& [versions, forced] : cases) {
        SCOPED_TRACE(versions.substr(0, 100));
        // The list is a string inside the outer JSON, so a broken list still leaves a
        // configuration that can be read.
        data.Write("cloud/remote-config.json", nlohmann::json{{"version_update", versions}}.dump());
        AnalyticsManager& analytics = Open();
        SceneObject& popup = launch->world.Persistent().AddChild("Popup");
        // Handed over before Finish, so that the popup is there when the decision falls.
        analytics.SetUpdatePopup(popup);

        ASSERT_TRUE(Finish());
        EXPECT_TRUE(analytics.GetRemoteValue("version_update") == versions);
        EXPECT_EQ(analytics.NeedsAppUpdate(), forced);
        EXPECT_EQ(popup.IsActive(), forced);
    }
}

TEST_F(AnalyticsManagerTest, TheStartUpWaitsForARunningFetchButNotForEver) {
    const SilentServer server;
    AnalyticsManager& analytics = Open({.cloud = server.Url(), .requestTimeLimit = 1});
    // Three frames are far less than the time limit of one second, so the fetch must still be
    // running.
    launch->RunFrames(3);
    EXPECT_FALSE(analytics.FinishFetchRemoteConfig());
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(analytics.IsRemoteConfigFetched());
    EXPECT_FALSE(analytics.NeedsAppUpdate());
}

TEST_F(AnalyticsManagerTest, EventsAreDroppedUntilTheServicesAreReadyAndKeptOffline) {
    AnalyticsManager& analytics = Open({.offline = true});
    analytics.LogRequestAd("too-early");
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(analytics.GetRemoteValue("version_update"));

    analytics.LogGameStart({2, {"Pig", "Ox", "None"}, {1, 2, 3, 4}});
    analytics.RecordError(std::runtime_error("oops"));
    // The early ad request is missing, and app_open comes first.
    EXPECT_EQ(data.Read("analytics.jsonl"), R"({"event":"app_open","params":{}}
{"event":"game_start","params":{"stage_number":2,"slot_1":"Pig","slot_2":"Ox","slot_3":"None","w_lvl":1,"g_lvl":2,"c_lvl":3,"b_lvl":4}}
{"event":"exception","params":{"message":"oops"}}
)");
}

TEST_F(AnalyticsManagerTest, AStartThatTimesOutSendsNothingAndHoldsNobodyUp) {
    AnalyticsManager& analytics = Open();
    // The world goes on, but the services do not answer.
    for (int frame = 0; frame < 4 * 60; ++frame) launch->world.RunFrame(1.f / 60);
    EXPECT_TRUE(analytics.FinishFetchRemoteConfig());

    std::optional<bool> fetched;
    analytics.FetchRemoteConfigAsync([&](bool result) { fetched = result; });
    ASSERT_TRUE(Finish());
    // An empty optional would differ from false, so this also proves that the callback was called.
    EXPECT_EQ(fetched, false);
    analytics.LogGateSummon("ads");
    EXPECT_FALSE(AnalyticsManager::IsServicesInitialized());
    // Not even app_open is written, although Finish has let the launch run on since the timeout.
    EXPECT_EQ(data.Read("analytics.jsonl"), "");
}

}  // namespace
}  // namespace Brindlecove::Managers
