#include "platform/Services.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <future>
#include <thread>

#include "platform/Identifier.h"
#include "support/Hazards.h"
#include "support/ScratchFolder.h"
#include "support/TimeZone.h"

namespace Brindlecove::Platform {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Sets a variable of the environment for as long as it lives, and then puts back what it was.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : name(name) {
        if (const char* value = std::getenv(name)) before = value;
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

    void Set(const std::string& value) const { setenv(name, value.c_str(), 1); }

private:
    const char* name;
    std::optional<std::string> before;
};

class ServicesTest : public testing::Test {
protected:
    Services& Restart() {
        services.reset();
        return services.emplace(Options{.dataDir = data.Path(), .flushWrites = false, .echoLog = false});
    }

    /// Runs frames until the preferences file reads so, for a few seconds at most.
    bool FramesUntilPreferencesRead(const std::string& text) {
        for (int frame = 0; frame < 5000; ++frame) {
            services->Update(1.f / 60);
            // A write into a pipe renames the pipe into the file's place, until the next write.
            const std::filesystem::path file = data / "preferences.json";
            if (std::filesystem::is_regular_file(file) && data.Read("preferences.json") == text) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    ScratchFolder data;
    std::optional<Services> services;
};

TEST_F(ServicesTest, RefusesWhatItCannotUseInOneLine) {
    Restart();
    services->log.Write(LogLevel::Info, "first");
    data.Write("file", "");
    const auto free = data / "free";
    const std::pair<Options, const char*> cases[] = {
        {{.dataDir = data.Path()}, "already running"},
        {{.dataDir = data / "file/below"}, "data folder"},
        {{.dataDir = free, .account = "../other"}, "--account"},
        {{.dataDir = free, .account = std::string(65, 'a')}, "--account"},
        {{.dataDir = free, .account = "remote-config"}, "--account"},
        {{.dataDir = free, .cloud = "ftp://host/saves"}, "--cloud"},
        {{.dataDir = free, .cloud = "https://me:hunter2@host/saves"}, ".netrc"},
    };
    for (const auto& [options, words] : cases) {
        EXPECT_THAT([&options = options] { Services refused(options); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words), Not(HasSubstr("hunter2")))));
        // A folder made only to be refused would be mistaken for a player's.
        EXPECT_FALSE(std::filesystem::exists(free)) << words;
    }
    EXPECT_EQ(&Services::Get(), &*services);
    EXPECT_EQ(data.Read("brindlecove.log"), "info: first\n");
}

TEST_F(ServicesTest, TheDefaultDataFolderIsNeverTakenRelativeToTheWorkingFolder) {
    const ScratchFolder elsewhere;
    const EnvironmentVariable home("HOME"), dataHome("XDG_DATA_HOME");
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"an absolute XDG_DATA_HOME", (data / "xdg").string(), "xdg/brindlecove"},
        {"a relative XDG_DATA_HOME", "xdg", "home/.local/share/brindlecove"},
        {"an empty XDG_DATA_HOME", "", "home/.local/share/brindlecove"},
    };
    for (const auto& [what, value, expected] : cases) {
        home.Set((data / "home").string());
        dataHome.Set(value);
        EXPECT_EQ(DataFolder({}).Path(), data / expected) << what;
    }
    home.Set("home");
    dataHome.Set("xdg");
    EXPECT_THAT([] { DataFolder{{}}; }, ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
    std::filesystem::current_path(working);
}

TEST_F(ServicesTest, AFailedWriteLeavesTheOldFileWholeAndNothingElse) {
    data.Write("save.json", "the old save");
    const FileResult result = (FullDisk(), Files().Write(data / "save.json", "the new save"));
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(data.Read("save.json"), "the old save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);
}

TEST_F(ServicesTest, PreferencesAreSavedBesideTheFramesAndOutliveARestart) {
    Preferences& preferences = Restart().preferences;
    preferences.SetInt("Phase", 16);
    preferences.SetString("Day", "20270115");
    EXPECT_TRUE(FramesUntilPreferencesRead(R"({"Day":"20270115","Phase":16})"));

    preferences.SetFloat("Budget", 0.1f);
    preferences.DeleteKey("Day");
    Restart();
    EXPECT_EQ(services->preferences.GetInt("Phase", 0), 16);
    EXPECT_EQ(services->preferences.GetFloat("Budget"), 0.1f);
    EXPECT_FALSE(services->preferences.HasKey("Day"));
}

TEST_F(ServicesTest, NoFrameWaitsForThePreferencesToReachTheDisk) {
    Preferences& preferences = Restart().preferences;
    const SlowFirstOpen slow(data.Path(), std::chrono::seconds(2));
    preferences.SetInt("Phase", 16);
    services->Update(0);
    preferences.SetInt("Phase", 1);
    auto frames = std::async(std::launch::async, [&] {
        for (int frame = 0; frame < 3; ++frame) services->Update(0);
    });
    EXPECT_EQ(frames.wait_for(std::chrono::seconds(1)), std::future_status::ready) << "A frame waited for the disk";
    frames.wait();
    for (int tries = 0; tries < 1000 && !slow.Held(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(slow.Held());
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.json"));

    EXPECT_TRUE(FramesUntilPreferencesRead(R"({"Phase":1})"));
    EXPECT_FALSE(preferences.IsFailing());
}

TEST_F(ServicesTest, AFailedPreferencesWriteIsTriedAgainAtTheSavesPace) {
    Preferences& preferences = Restart().preferences;
    const int creations = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Deletions keep the creations apart, which would otherwise be told as one.
    inotify_add_watch(creations, data.Path().c_str(), IN_CREATE | IN_DELETE);
    {
        const FullDisk full;
        preferences.SetInt("Phase", 16);
        for (int frame = 0; frame < 10 * 60; ++frame) {
            services->Update(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(preferences.IsFailing());
    }
    int attempts = 0;
    alignas(inotify_event) std::array<char, 1 << 16> events{};
    for (ssize_t length; (length = read(creations, events.data(), events.size())) > 0;) {
        for (const char* at = events.data(); at < events.data() + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            attempts += (event->mask & IN_CREATE) && std::string_view(event->name) == "preferences.json.tmp";
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(creations);
    // Each takes a frame or two to be found failed, so ten seconds give five at most.
    EXPECT_THAT(attempts, AllOf(testing::Ge(4), testing::Le(5)));
    EXPECT_TRUE(FramesUntilPreferencesRead(R"({"Phase":16})"));
}

TEST_F(ServicesTest, PreferencesOfAnotherKindOrOutOfRangeReadAsTheFallback) {
    data.Write("preferences.json", R"({"text":"3","huge":1e300,"list":[1],"half":0.5})");
    const Preferences& preferences = Restart().preferences;
    for (const char* key : {"text", "huge", "list", "half"}) EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    EXPECT_EQ(preferences.GetFloat("huge", 7), 7);
    EXPECT_EQ(preferences.GetString("half", "none"), "none");
}

TEST_F(ServicesTest, EveryDamagedPreferencesFileIsKept) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Phase":)", "preferences.json.corrupt"},
        {"[]", "preferences.json.corrupt-2"},
        {DeeplyNested("Phase"), "preferences.json.corrupt-3"},
    };
    for (const auto& [text, name] : cases) {
        data.Write("preferences.json", text);
        Restart().preferences.SetInt("Phase", 1);
        services.reset();
        EXPECT_EQ(data.Read("preferences.json"), R"({"Phase":1})");
    }
    for (const auto& [text, name] : cases) EXPECT_TRUE(data.Read(name) == text) << name;
}

TEST_F(ServicesTest, TheAnonymousIdIsMadeOnceAndNeverLeavesTheCloudFolder) {
    const auto signIn = [&] {
        Restart().signIn.SignInAnonymously();
        services->Update(0);
        return services->signIn.PlayerId();
    };
    data.Write("preferences.json", R"({"AnonymousPlayerId":"../preferences"})");
    const std::string id = signIn();
    EXPECT_TRUE(IsIdentifier(id));
    EXPECT_EQ(signIn(), id);
}

TEST_F(ServicesTest, AnalyticsWritesALineForEachEventAndStopsGrowing) {
    Analytics& analytics = Restart().analytics;
    analytics.LogEvent("before_consent");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("game_over", {{"stage_number", 2}, {"slot_1", "Pig"}});
    EXPECT_EQ(data.Read("analytics.jsonl"), R"({"event":"game_over","params":{"stage_number":2,"slot_1":"Pig"}})"
                                            "\n");

    for (int i = 0; i < 40; ++i) analytics.LogEvent("long", {{"text", std::string(Analytics::kMaxFileSize / 10, 'x')}});
    EXPECT_LE(data.Read("analytics.jsonl").size(), Analytics::kMaxFileSize);
}

TEST_F(ServicesTest, OnAFullDiskAnEventIsWrittenWholeOrNotAtAll) {
    const SmallDisk disk(data / "small", 64 << 10);
    Analytics& analytics =
        services.emplace(Options{.dataDir = data / "small", .flushWrites = false, .echoLog = false}).analytics;
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("game_start");
    EXPECT_TRUE(analytics.LogEvent("long", {{"text", std::string(100 << 10, 'x')}}).Failed());
    analytics.LogEvent("game_over");
    EXPECT_EQ(data.Read("small/analytics.jsonl"),
              "{\"event\":\"game_start\",\"params\":{}}\n"
              "{\"event\":\"game_over\",\"params\":{}}\n");
    services.reset();
}

TEST(CalendarTest, AVirtualCalendarShowsLocalTimeAcrossTheStartOfSummer) {
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    Calendar calendar(Calendar::ToUtc(Calendar::Parse("2027-03-28T01:30:00").value()));
    EXPECT_EQ(calendar.UnixSeconds(), 1806193800);
    for (int frame = 0; frame < 60 * 3600; ++frame) calendar.Advance(1.0f / 60);
    EXPECT_EQ(Calendar::Format(calendar.Now()), "2027-03-28T03:30:00");
}

TEST(CalendarTest, ParsesOnlyWholeTextsOfDaysThatExist) {
    for (const char* text : {"", "soon", "2027-02-30T00:00:00", "2027-01-15", "2027-01-15T12:00:00Z"}) {
        EXPECT_FALSE(Calendar::Parse(text)) << text;
    }
    EXPECT_EQ(Calendar::Parse("20280229", "%Y%m%d"), Calendar::Parse("2028-02-29T00:00:00").value());
}

}  // namespace
}  // namespace Brindlecove::Platform
