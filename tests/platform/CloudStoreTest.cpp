#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "support/Hazards.h"
#include "support/WebDavServer.h"

namespace Brindlecove::Platform {
namespace {

using namespace Testing;
using testing::HasSubstr;

class CloudFixture : public testing::Test {
protected:
    void Connect(const std::string& cloud, float timeLimit = 5) {
        services.reset();
        services.emplace(Options{.dataDir = data.Path(),
                                 .cloud = cloud,
                                 .virtualClock = true,
                                 .flushWrites = false,
                                 .requestTimeLimit = timeLimit});
    }

    /// Makes a request and plays frames, as fast as they go, until it is answered.
    Outcome Await(const std::function<void(Completion)>& request) {
        std::optional<Outcome> answer;
        request([&](const Outcome& outcome) { answer = outcome; });
        EXPECT_FALSE(answer) << "answered from inside the request";
        for (frames = 0; frames < 1200 && !answer; ++frames) services->Update(1.0f / 60);
        return answer.value();
    }

    Outcome Load() {
        return Await([&](const Completion& done) {
            services->cloud.Load("wukong", [this, done](const Outcome& outcome, const CloudItems& items) {
                loaded = items;
                done(outcome);
            });
        });
    }

    Outcome Save(const CloudItems& items) {
        return Await([&](const Completion& done) { services->cloud.Save("wukong", items, done); });
    }

    ScratchFolder data;
    ScratchFolder remote;
    std::optional<Services> services;
    CloudItems loaded;
    int frames = 0;
};

class CloudStoreTest : public CloudFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Connect(GetParam() == "WebDav" ? server.emplace(remote.Path()).Url() : remote.Path().string());
    }

    std::optional<WebDavServer> server;
};

INSTANTIATE_TEST_SUITE_P(Backends, CloudStoreTest, testing::Values("Folder", "WebDav"),
                         [](const auto& info) { return info.param; });

TEST_P(CloudStoreTest, StartsEmptyMergesSavesAndCanBeDeleted) {
    EXPECT_EQ(Load().error, "");
    EXPECT_TRUE(loaded.empty());

    EXPECT_EQ(Save({{"A", R"({"n":1})"}, {"B", R"({"n":2})"}}).error, "");
    EXPECT_EQ(Save({{"B", R"({"n":3})"}}).error, "");
    EXPECT_EQ(remote.Read("wukong.json"), R"({"A":{"n":1},"B":{"n":3}})");
    EXPECT_EQ(Load().error, "");
    EXPECT_EQ(loaded, (CloudItems{{"A", R"({"n":1})"}, {"B", R"({"n":3})"}}));

    EXPECT_EQ(Await([&](const Completion& done) { services->cloud.Delete("wukong", done); }).error, "");
    EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));
}

TEST_P(CloudStoreTest, NeverTakesADamagedDocumentForAnEmptyOne) {
    for (const std::string& text :
         {std::string(), std::string(R"({"A":{"n")"), std::string("[1]"), DeeplyNested("A")}) {
        remote.Write("wukong.json", text);
        EXPECT_TRUE(Load().Failed());
        EXPECT_TRUE(Save({{"B", "{}"}}).Failed());
        EXPECT_TRUE(remote.Read("wukong.json") == text);
    }
}

TEST_P(CloudStoreTest, FailsOnADocumentThatCannotBeReadAndWhileOffline) {
    services->device.SetReachable(false);
    EXPECT_TRUE(Load().Failed());
    EXPECT_TRUE(Save({{"A", "{}"}}).Failed());
    EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));

    services->device.SetReachable(true);
    std::filesystem::create_directory(remote / "wukong.json");
    EXPECT_TRUE(Load().Failed());
}

TEST_P(CloudStoreTest, RemoteConfigurationIsCachedUntilItExpires) {
    RemoteConfig& config = services->remoteConfig;
    const auto motto = [&] {
        EXPECT_EQ(Await([&](const Completion& done) { config.Fetch(Duration(60), done); }).error, "");
        config.Activate();
        return config.GetString("motto");
    };
    EXPECT_EQ(motto(), "");
    remote.Write("remote-config.json", R"({"motto":"Go west"})");
    EXPECT_EQ(motto(), "");
    services->calendar.Advance(60);
    EXPECT_EQ(motto(), "Go west");
}

using WebDavTest = CloudFixture;

TEST_F(WebDavTest, AWrongPasswordFailsAndWritesNothing) {
    const WebDavServer server(remote.Path());
    server.LogInWith("banana");
    Connect(server.Url());
    EXPECT_THAT(Load().error, HasSubstr("401"));
    EXPECT_THAT(Save({{"A", "{}"}}).error, HasSubstr("401"));
    EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));
}

TEST_F(WebDavTest, AnUploadIntoAMissingCollectionFails) {
    const WebDavServer server(remote.Path());
    Connect(server.Url() + "/nowhere/");
    EXPECT_TRUE(Save({{"A", "{}"}}).Failed());
}

TEST_F(WebDavTest, AServerThatIsDownFails) {
    const std::string url = SilentServer().Url();
    Connect(url);
    EXPECT_TRUE(Load().Failed());
}

TEST_F(WebDavTest, AServerThatNeverAnswersTimesOutWhileFramesGoOn) {
    const SilentServer server;
    Connect(server.Url(), 0.3f);
    EXPECT_THAT(Load().error, HasSubstr("Timeout"));
    EXPECT_GT(frames, 1);
}

}  // namespace
}  // namespace Brindlecove::Platform
