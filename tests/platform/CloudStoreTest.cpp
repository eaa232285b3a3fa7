#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Descriptor.h"
#include "platform/FolderBackend.h"
#include "platform/Identifier.h"
#include "platform/Services.h"
#include "platform/WebDavBackend.h"
#include "support/DelayingProxy.h"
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
        const auto kind = WebDavServer::KindNamed(GetParam());
        Connect(kind ? server.emplace(remote.Path(), *kind).Url() : remote.Path().string());
    }

    std::optional<WebDavServer> server;
};

INSTANTIATE_TEST_SUITE_P(Backends, CloudStoreTest,
                         testing::Values("Folder", "Nginx", "Apache", "Lighttpd", "LighttpdUntagged"),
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
    // Far enough past the limit that the server sends it in many parts beyond it.
    const std::string large = "{\"A\":\"" + std::string(Files::kMaxSize + (3 << 20), 'x') + "\"}";
    for (const std::string& text :
         {std::string(), std::string(R"({"A":{"n")"), std::string("[1]"), DeeplyNested("A"), large}) {
        remote.Write("wukong.json", text);
        const CloudDocument damaged = Load();
        EXPECT_EQ(damaged.state, State::Damaged);
        EXPECT_TRUE(text.starts_with(damaged.text) && damaged.text.size() == std::min(text.size(), Files::kMaxSize));
        EXPECT_EQ(Load().Fingerprint(), damaged.Fingerprint()) << "the same document, read again";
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

INSTANTIATE_TEST_SUITE_P(Backends, GuardedCloudStoreTest,
                         testing::Values("Folder", "Apache", "Lighttpd", "LighttpdUntagged"),
                         [](const auto& info) { return info.param; });

TEST_P(GuardedCloudStoreTest, AWriteThatComesBetweenTheCheckAndTheUploadWins) {
    struct Case {
        bool existed;
        /// Changed an hour ago, or a moment ago, which some servers turn every condition down for.
        bool settled;
        /// At which look the other device's write comes: the first, or one after a refusal or a pause.
        int writesAt;
    };
    for (const Case& race :
         {Case{false, true, 0}, Case{true, true, 0}, Case{true, false, 0}, Case{true, true, 1}, Case{true, false, 1}}) {
        // Without tags, lighttpd ignores `If-None-Match: *`, and no other condition says that a file must be missing.
        if (!race.existed && GetParam() == "LighttpdUntagged") continue;
        const std::string name = fmt::format("{} {} {}", race.existed, race.settled, race.writesAt);
        std::filesystem::remove(remote / "wukong.json");
        if (race.existed) {
            remote.Write("wukong.json", R"({"A":{"n":1}})");
            if (race.settled)
                std::filesystem::last_write_time(remote / "wukong.json",
                                                 std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        }
        const std::string before = Load().Fingerprint();
        int checks = 0;
        const auto otherDeviceWritesMeanwhile = [&](const CloudDocument& now) {
            if (checks++ == race.writesAt) remote.Write("wukong.json", R"({"A":{"n":22}})");
            return now.Fingerprint() == before;
        };
        const CloudDocument answer = Replace({{"A", R"({"n":3})"}}, otherDeviceWritesMeanwhile);
        // Where the replacement took no second look, the other device never wrote, and it went through.
        const bool otherWrote = checks > race.writesAt;
        EXPECT_EQ(answer.stale, otherWrote) << name << ": " << answer.error;
        EXPECT_EQ(answer.items.at("A"), otherWrote ? R"({"n":22})" : R"({"n":3})") << name;
        EXPECT_EQ(remote.Read("wukong.json"), otherWrote ? R"({"A":{"n":22}})" : R"({"A":{"n":3}})") << name;
    }
}

TEST_P(CloudStoreTest, ADocumentLargerThanARequestCanCopyGoesUpWhole) {
    // Past the 8 MB that libcurl copies of a text at most.
    const std::string ballast(9 << 20, 'b');
    remote.Write("wukong.json", nlohmann::json{{"Ballast", ballast}}.dump());
    const CloudDocument answer = Replace({{"A", R"({"n":1})"}});
    EXPECT_EQ(answer.state, State::Read) << answer.error;
    const auto inCloud = nlohmann::json::parse(WholeFile(remote / "wukong.json"), nullptr, false);
    ASSERT_TRUE(inCloud.is_object()) << "the upload held " << WholeFile(remote / "wukong.json").size() << " bytes";
    EXPECT_TRUE(inCloud.value("Ballast", "") == ballast);
    EXPECT_EQ(inCloud.value("A", nlohmann::json()), nlohmann::json({{"n", 1}}));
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

TEST_F(WebDavTest, AnUploadThatDidNotGoUpWholeFails) {
    // A server that answers a request's head at once that it has stored the file, as one could that never read what
    // came with it. libcurl then sends no more of a large body, and calls the request done.
    const Listener open = ListenOnLoopback();
    std::thread server([&] {
        const int client = accept4(open.socket, nullptr, nullptr, SOCK_CLOEXEC);
        std::string head;
        for (char next; !head.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) head += next;
        const std::string_view stored = "HTTP/1.1 201 Created\r\nETag: \"1\"\r\nContent-Length: 0\r\n\r\n";
        EXPECT_EQ(write(client, stored.data(), stored.size()), std::ssize(stored));
        close(client);
    });
    WebDavBackend backend(LoopbackUrl(open.port), Duration(5));
    std::optional<CloudBackend::Answer> answer;
    backend.Send({CloudBackend::Verb::Put, "wukong.json", std::string(2 << 20, 'x')},
                 [&](const CloudBackend::Answer& given) { answer = given; });
    while (!answer) backend.Poll(Duration(0.05f));
    server.join();
    close(open.socket);
    EXPECT_TRUE(answer->file.Failed());
    EXPECT_THAT(answer->file.error, HasSubstr("of 2097152 bytes went up"));
}

TEST_F(WebDavTest, OneAnswerThatNamesNoStateChangesNothingForTheRestOfTheRun) {
    // nginx names a state only on a read, and lighttpd only when asked apart.
    for (const auto kind : {WebDavServer::Kind::Nginx, WebDavServer::Kind::Lighttpd}) {
        const WebDavServer server(remote.Path(), kind);
        DelayingProxy proxy(server.Url(), std::chrono::milliseconds(0));
        Connect(proxy.Url());
        remote.Write("wukong.json", R"({"A":{"n":1}})");
        for (int round = 0; round < 2; ++round) {
            proxy.HideStateOfNextAnswer();
            EXPECT_EQ(Load().state, State::Read);
            for (int n = 2; n < 4; ++n) {
                const CloudDocument answer = Replace({{"A", fmt::format(R"({{"n":{}}})", n)}});
                EXPECT_EQ(answer.state, State::Read) << answer.error;
                EXPECT_EQ(remote.Read("wukong.json"), fmt::format(R"({{"A":{{"n":{}}}}})", n));
            }
        }
    }
}

/// While this lives, none of the variables that name certificate authorities is set.
class NoAuthoritiesNamed {
public:
    static constexpr std::array kVariables{"CURL_CA_BUNDLE", "SSL_CERT_FILE", "SSL_CERT_DIR"};
    NoAuthoritiesNamed() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (const char* value = std::getenv(kVariables[i])) before[i] = value;
            unsetenv(kVariables[i]);
        }
    }
    NoAuthoritiesNamed(const NoAuthoritiesNamed&) = delete;
    NoAuthoritiesNamed& operator=(const NoAuthoritiesNamed&) = delete;
    ~NoAuthoritiesNamed() {
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            before[i] ? setenv(kVariables[i], before[i]->c_str(), 1) : unsetenv(kVariables[i]);
    }

private:
    std::array<std::optional<std::string>, kVariables.size()> before;
};

TEST_F(WebDavTest, AServerWhoseAuthorityThePlayerNamesIsTrusted) {
    const NoAuthoritiesNamed none;
    const WebDavServer server(remote.Path(), WebDavServer::Kind::Nginx, true);
    remote.Write("wukong.json", "{}");
    Connect(server.Url());
    struct Case {
        const char* variable;
        std::filesystem::path value;
        State state;
    };
    for (const Case& named :
         {Case{nullptr, "", State::Untrusted}, Case{"SSL_CERT_FILE", server.AuthorityFile(), State::Read},
          Case{"CURL_CA_BUNDLE", server.AuthorityFile(), State::Read},
          Case{"SSL_CERT_DIR", server.AuthorityFolder(), State::Read},
          Case{"SSL_CERT_FILE", remote / "nowhere.pem", State::Untrusted}}) {
        if (named.variable) setenv(named.variable, named.value.c_str(), 1);
        const CloudDocument answer = Load();
        EXPECT_EQ(answer.state, named.state) << (named.variable ? named.variable : "none") << ": " << answer.error;
        if (named.variable) unsetenv(named.variable);
    }
}

/// How the backend reads a server's answers, as the settings then tell of them.
TEST(WebDavAnswerTest, EachHttpStatusMeansWhatItSays) {
    using Verb = CloudBackend::Verb;
    struct Row {
        long status;
        Verb verb;
        const char* means;
    };
    const Row rows[]{
        {401, Verb::Get, "refused"},  {403, Verb::Put, "refused"},
        {404, Verb::Get, "missing"},  {404, Verb::Put, "not kept"},  // the collection is missing
        {409, Verb::Put, "not kept"}, {405, Verb::Put, "not kept"},
        {413, Verb::Put, "not kept"}, {507, Verb::Put, "not kept"},  // too large, or the server is full
        {412, Verb::Put, "stale"},    {408, Verb::Get, "for now"},
        {429, Verb::Put, "for now"},  {500, Verb::Get, "for now"},  // the server fails inside
        {500, Verb::Put, "not kept"}, {502, Verb::Get, "for now"},  // nginx, on a missing collection or a full disk
        {503, Verb::Get, "for now"},  {504, Verb::Put, "for now"},
    };
    for (const Row& row : rows) {
        const CloudBackend::Answer answer = WebDavBackend::AnswerTo(row.status, row.verb);
        const std::string means = answer.file.Missing()  ? "missing"
                                  : answer.refused       ? "refused"
                                  : answer.stale         ? "stale"
                                  : answer.rejected      ? "not kept"
                                  : answer.file.Failed() ? "for now"
                                                         : "done";
        EXPECT_EQ(means, row.means) << row.status;
    }
}

TEST(WebDavAnswerTest, TheStateOfADocumentIsTakenWhereTheServerNamesIt) {
    using Answer = CloudBackend::Answer;
    const auto read = [](std::string version) { return Answer{.file = {.text = "{}"}, .version = std::move(version)}; };
    const Answer notOffered{.file = FileResult::Failure("HTTP status 405"), .rejected = true};
    struct Row {
        const char* server;
        Answer got;
        std::optional<Answer> described;
        std::string version;
        bool readAgain;
        std::optional<bool> askApartNext;
    };
    const Row rows[]{
        {"names it on the read", read("\"r\""), {}, "\"r\"", false, false},
        {"leaves it out of one answer", read(""), {}, "", true, {}},
        {"names it only when asked apart", read(""), read("\"d\""), "\"d\"", false, true},
        {"names it both ways", read("\"r\""), read("\"d\""), "\"d\"", false, false},
        {"does not answer asking apart", read("\"r\""), notOffered, "\"r\"", false, false},
        {"names it neither way", read(""), notOffered, "", false, true},
        {"has no such document", {.file = {FileResult::Status::Missing}}, {}, "", false, {}},
    };
    for (const Row& row : rows) {
        const WebDavBackend::Reading reading = WebDavBackend::StateOfRead(row.got, row.described);
        EXPECT_EQ(reading.answer.version, row.version) << row.server;
        EXPECT_EQ(reading.readAgain, row.readAgain) << row.server;
        EXPECT_EQ(reading.askApartNext, row.askApartNext) << row.server;
    }
}

/// Several backends on one folder, as several devices on one share, answered as they come.
class FolderBackendTest : public testing::Test {
protected:
    using Answer = CloudBackend::Answer;

    std::unique_ptr<FolderBackend> Backend(float timeLimit = 5) const {
        return std::make_unique<FolderBackend>(remote.Path(), false, Duration(timeLimit), false);
    }

    /// Each backend's answer to its one request.
    static std::vector<Answer> AwaitAll(const std::vector<std::unique_ptr<FolderBackend>>& backends,
                                        const std::vector<CloudBackend::Request>& requests) {
        std::vector<std::optional<Answer>> answers(backends.size());
        for (std::size_t i = 0; i < backends.size(); ++i)
            backends[i]->Send(requests[i], [&answers, i](const Answer& answer) { answers[i] = answer; });
        const auto answered = [&] { return std::ranges::all_of(answers, [](const auto& a) { return a.has_value(); }); };
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !answered() && std::chrono::steady_clock::now() < end;)
            for (const auto& backend : backends) backend->Poll(std::chrono::milliseconds(1));
        std::vector<Answer> given;
        given.reserve(answers.size());
        for (const auto& answer : answers) given.push_back(answer.value());
        return given;
    }

    static int Threads() {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
    }

    ScratchFolder remote;
};

TEST_F(FolderBackendTest, OfFourWritersOverTheSameVersionOnlyOneWrites) {
    constexpr int kWriters = 4;
    for (int round = 0; round < 10; ++round) {
        // Large enough that reading it takes a while, which is when the others would slip in.
        const std::string before = std::string(4 << 20, 'x');
        remote.Write("wukong.json", before);
        std::vector<std::unique_ptr<FolderBackend>> writers;
        std::vector<CloudBackend::Request> requests;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.push_back(Backend());
            requests.push_back(
                {CloudBackend::Verb::Put, "wukong.json", fmt::format("writer {}", writer), ContentHash(before)});
        }
        const std::vector<Answer> answers = AwaitAll(writers, requests);
        std::vector<std::string> written;
        for (int writer = 0; writer < kWriters; ++writer) {
            EXPECT_FALSE(answers[writer].file.Failed()) << answers[writer].file.error;
            if (!answers[writer].stale) written.push_back(requests[writer].body);
        }
        ASSERT_EQ(written.size(), 1u) << "round " << round;
        EXPECT_EQ(remote.Read("wukong.json"), written.front());
    }
}

TEST_F(FolderBackendTest, AShareThatHangsHoldsOneThreadAndWhatWasGivenUpOnNeverWrites) {
    // Another program holds the folder's lock, as a writer on a share that hangs would.
    const Descriptor held(remote.Path(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(held.Number(), LOCK_EX), 0);
    // The one that holds the lock is writing this, and it is never swept from under it.
    const std::string live = "wukong.json." + RandomIdentifier() + ".tmp";
    remote.Write(live, "half a document");

    const int before = Threads();
    const std::unique_ptr<FolderBackend> backend = Backend(0.2f);
    std::vector<std::optional<Answer>> answers(20);
    for (std::size_t i = 0; i < answers.size(); ++i)
        backend->Send({CloudBackend::Verb::Put, "wukong.json", "{}", ""},
                      [&answers, i](const Answer& answer) { answers[i] = answer; });
    EXPECT_LE(Threads(), before + 1);
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::ranges::any_of(answers, [](const auto& a) { return !a; }) && std::chrono::steady_clock::now() < end;)
        backend->Poll(std::chrono::milliseconds(10));
    EXPECT_LE(Threads(), before + 1);
    for (const auto& answer : answers) EXPECT_TRUE(answer && answer->file.Failed());

    flock(held.Number(), LOCK_UN);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(remote / "wukong.json")) << "a request that timed out wrote later";
    EXPECT_TRUE(std::filesystem::exists(remote / live));
}

TEST_F(FolderBackendTest, AWriteSweepsWhatWritesCutShortLeftAndNothingElse) {
    const std::vector<std::string> leftovers{"wukong.json." + RandomIdentifier() + ".tmp",
                                             "remote-config.json." + RandomIdentifier() + ".tmp"};
    const std::vector<std::string> others{".syncthing.wukong.json.tmp", "notes.tmp", "wukong.json.backup.tmp"};
    for (const auto& name : leftovers) remote.Write(name, "half a document");
    for (const auto& name : others) remote.Write(name, "someone else's");

    std::vector<std::unique_ptr<FolderBackend>> writer;
    writer.push_back(Backend());
    const Answer answer = AwaitAll(writer, {{CloudBackend::Verb::Put, "wukong.json", "{}", ""}}).front();
    EXPECT_FALSE(answer.file.Failed()) << answer.file.error;
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(remote / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(remote / name)) << name;
}

}  // namespace
}  // namespace Brindlecove::Platform
