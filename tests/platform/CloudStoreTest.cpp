#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "platform/Services.h"
#include "support/Hazards.h"
#include "support/WebDavServer.h"

namespace Brindlecove::Platform {
namespace {

using namespace Testing;
using testing::HasSubstr;
using State = CloudDocument::State;

const CloudStore::Expectation kAnything = [](const CloudDocument&) { return true; };

/// Also what is too large for `Files::Read`.
std::string WholeFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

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
    template <class Answer>
    Answer Await(const std::function<void(std::function<void(const Answer&)>)>& request) {
        std::optional<Answer> answer;
        request([&](const Answer& given) { answer = given; });
        EXPECT_FALSE(answer) << "answered from inside the request";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (frames = 0; !answer && std::chrono::steady_clock::now() < end; ++frames) services->Update(1.0f / 60);
        return answer.value();
    }

    CloudDocument Load() {
        return Await<CloudDocument>([&](const CloudStore::Loaded& done) { services->cloud.Load("wukong", done); });
    }

    CloudDocument Replace(const CloudItems& items, const CloudStore::Expectation& expected = kAnything) {
        return Await<CloudDocument>(
            [&](const CloudStore::Loaded& done) { services->cloud.Replace("wukong", items, expected, done); });
    }

    ScratchFolder data;
    ScratchFolder remote;
    std::optional<Services> services;
    int frames = 0;
};

class CloudStoreTest : public CloudFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "Folder") return Connect(remote.Path().string());
        const auto kind = GetParam() == "Apache" ? WebDavServer::Kind::Apache : WebDavServer::Kind::Nginx;
        Connect(server.emplace(remote.Path(), kind).Url());
    }

    std::optional<WebDavServer> server;
};

INSTANTIATE_TEST_SUITE_P(Backends, CloudStoreTest, testing::Values("Folder", "Nginx", "Apache"),
                         [](const auto& info) { return info.param; });

TEST_P(CloudStoreTest, StartsEmptyMergesSavesAndCanBeDeleted) {
    EXPECT_EQ(Load().state, State::Missing);
    EXPECT_TRUE(Load().items.empty());

    EXPECT_EQ(Replace({{"A", R"({"n":1})"}, {"B", R"({"n":2})"}}).state, State::Read);
    const CloudDocument written = Replace({{"B", R"({"n":3})"}});
    EXPECT_EQ(remote.Read("wukong.json"), R"({"A":{"n":1},"B":{"n":3}})");
    const CloudDocument read = Load();
    EXPECT_EQ(read.items, (CloudItems{{"A", R"({"n":1})"}, {"B", R"({"n":3})"}}));
    EXPECT_EQ(read.Fingerprint(), written.Fingerprint());

    EXPECT_EQ(Await<Outcome>([&](const Completion& done) { services->cloud.Delete("wukong", done); }).error, "");
    EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));
}

TEST_P(CloudStoreTest, ADamagedDocumentIsReadAsSuchAndOnlyReplacedWhereThatWasExpected) {
    const std::string large = "{\"A\":\"" + std::string(Files::kMaxSize, 'x') + "\"}";
    for (const std::string& text :
         {std::string(), std::string(R"({"A":{"n")"), std::string("[1]"), DeeplyNested("A"), large}) {
        remote.Write("wukong.json", text);
        const CloudDocument damaged = Load();
        EXPECT_EQ(damaged.state, State::Damaged);
        EXPECT_TRUE(text.starts_with(damaged.text) && damaged.text.size() >= std::min(text.size(), Files::kMaxSize));
        EXPECT_TRUE(damaged.items.empty());

        const auto unchanged = [](const CloudDocument& now) { return now.state == State::Missing; };
        EXPECT_TRUE(Replace({{"B", "{}"}}, unchanged).stale);
        EXPECT_TRUE(WholeFile(remote / "wukong.json") == text);

        const std::string seen = damaged.Fingerprint();
        const auto same = [&](const CloudDocument& now) { return now.Fingerprint() == seen; };
        const CloudDocument mended = Replace({{"B", "{}"}}, same);
        EXPECT_EQ(mended.state, State::Read) << mended.error;
        EXPECT_EQ(remote.Read("wukong.json"), R"({"B":{}})");
    }
}

/// The stores that refuse a write over a document that is no longer the one expected; nginx writes whatever it is sent.
class GuardedCloudStoreTest : public CloudStoreTest {};

INSTANTIATE_TEST_SUITE_P(Backends, GuardedCloudStoreTest, testing::Values("Folder", "Apache"),
                         [](const auto& info) { return info.param; });

TEST_P(GuardedCloudStoreTest, AWriteThatComesBetweenTheCheckAndTheUploadWins) {
    for (const bool existed : {false, true}) {
        std::filesystem::remove(remote / "wukong.json");
        if (existed) {
            remote.Write("wukong.json", R"({"A":{"n":1}})");
            // Long enough ago for a strong tag.
            std::filesystem::last_write_time(remote / "wukong.json",
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        }
        const std::string before = Load().Fingerprint();
        int checks = 0;
        const auto otherDeviceWritesMeanwhile = [&](const CloudDocument& now) {
            if (checks++ == 0) remote.Write("wukong.json", R"({"A":{"n":22}})");
            return now.Fingerprint() == before;
        };
        const CloudDocument answer = Replace({{"A", R"({"n":3})"}}, otherDeviceWritesMeanwhile);
        EXPECT_TRUE(answer.stale) << existed;
        EXPECT_EQ(answer.items.at("A"), R"({"n":22})");
        EXPECT_EQ(remote.Read("wukong.json"), R"({"A":{"n":22}})");
    }
}

TEST_P(CloudStoreTest, ADocumentWrittenAMomentAgoCanBeReplacedAtOnce) {
    Replace({{"A", R"({"n":1})"}});
    const std::string seen = Load().Fingerprint();
    const CloudDocument answer =
        Replace({{"A", R"({"n":2})"}}, [&](const CloudDocument& now) { return now.Fingerprint() == seen; });
    EXPECT_EQ(answer.state, State::Read) << answer.error;
    EXPECT_EQ(remote.Read("wukong.json"), R"({"A":{"n":2}})");
}

TEST_P(CloudStoreTest, FailsOnADocumentThatCannotBeReadAndWhileOffline) {
    services->device.SetReachable(false);
    EXPECT_EQ(Load().state, State::Unreachable);
    EXPECT_EQ(Replace({{"A", "{}"}}).state, State::Unreachable);
    EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));

    services->device.SetReachable(true);
    // Apache calls a collection in the document's place missing, and then refuses to write over it.
    if (GetParam() == "Apache") return;
    std::filesystem::create_directory(remote / "wukong.json");
    EXPECT_TRUE(Load().Failed());
}

TEST_P(CloudStoreTest, RemoteConfigurationIsCachedUntilItExpires) {
    RemoteConfig& config = services->remoteConfig;
    const auto motto = [&] {
        EXPECT_EQ(Await<Outcome>([&](const Completion& done) { config.Fetch(Duration(60), done); }).error, "");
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

TEST_F(WebDavTest, AWrongPasswordIsRefusedAndWritesNothing) {
    for (const auto kind : {WebDavServer::Kind::Nginx, WebDavServer::Kind::Apache}) {
        const WebDavServer server(remote.Path(), kind);
        server.LogInWith("banana");
        Connect(server.Url());
        EXPECT_EQ(Load().state, State::Refused);
        const CloudDocument answer = Replace({{"A", "{}"}});
        EXPECT_EQ(answer.state, State::Refused);
        EXPECT_THAT(answer.error, HasSubstr("401"));
        EXPECT_TRUE(std::filesystem::is_empty(remote.Path()));
    }
}

TEST_F(WebDavTest, AnUploadIntoAMissingCollectionFails) {
    const WebDavServer server(remote.Path());
    Connect(server.Url() + "/nowhere/");
    EXPECT_TRUE(Replace({{"A", "{}"}}).Failed());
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
