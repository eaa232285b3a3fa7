/*
 * Builds the platform's parts from one set of options and drives them from the frame loop. Work
 * posted to the shared mailbox runs when `Update` or `WaitUntil` delivers it, on the caller's own
 * stack. Instances are listed while they live, which is how `Get` finds the newest.
 */
#include "platform/Services.h"

#include <csignal>
#include <stdexcept>

#include "platform/FolderBackend.h"
#include "platform/WebDavBackend.h"

namespace Brindlecove::Platform {

namespace {

std::vector<Services*> alive;

// A start time wins over `virtualClock`, which alone starts the calendar at the present moment.
Calendar MakeCalendar(const Options& options) {
    if (options.startTime) return Calendar(Calendar::ToUtc(*options.startTime));
    return options.virtualClock ? Calendar(Calendar().UtcNow()) : Calendar();
}

std::unique_ptr<CloudBackend> MakeBackend(const Options& options, const DataFolder& dataFolder, bool virtualClock) {
    const Duration timeLimit(options.requestTimeLimit);
    if (options.cloud.find("://") != std::string::npos)
        return std::make_unique<WebDavBackend>(options.cloud, timeLimit);
    const auto folder = options.cloud.empty() ? dataFolder.Path() / "cloud" : std::filesystem::absolute(options.cloud);
    return std::make_unique<FolderBackend>(folder, options.flushWrites, timeLimit, virtualClock);
}

}  // namespace

// Members are built in the order of their declaration, whatever the order here, and each is handed
// only ones declared before it. The mailbox comes first and so outlives them all.
Services::Services(const Options& options)
    : dataFolder(options.Checked().dataDir),
      files(options.flushWrites),
      log(dataFolder.Path() / "brindlecove.log", options.echoLog),
      calendar(MakeCalendar(options)),
      preferences(dataFolder.Path() / "preferences.json", files, log),
      device(preferences, !options.offline, calendar.IsVirtual()),
      cloud(MakeBackend(options, dataFolder, calendar.IsVirtual()), device, mailbox),
      signIn(options.account, preferences, device, cloud, mailbox),
      remoteConfig(cloud, calendar, mailbox),
      analytics(dataFolder.Path() / "analytics.jsonl", mailbox),
      ads(mailbox),
      store(mailbox) {
    // A limit on the size of files is then a failed write like any other, and not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!dataFolder.MovedAside().empty()) log.Write(LogLevel::Warning, dataFolder.MovedAside());
    alive.push_back(this);
}

// Erased by value, not popped, so instances may end in any order.
Services::~Services() { std::erase(alive, this); }

Services& Services::Get() {
    if (alive.empty()) throw std::logic_error("The platform services are not running");
    return *alive.back();
}

void Services::Update(float realSeconds) {
    // The calendar moves first, so that handlers see this frame's time. Preferences come last, so
    // that what the handlers change can be saved in the same frame.
    if (calendar.IsVirtual()) calendar.Advance(realSeconds);
    mailbox.Deliver();
    // A virtual clock would outrun any server, so while a request is out it is held to the pace of the real one.
    cloud.Poll(Duration(calendar.IsVirtual() ? realSeconds : 0));
    preferences.Update(realSeconds);
}

void Services::WaitUntil(const std::function<bool()>& done, Duration timeLimit) {
    using Clock = std::chrono::steady_clock;
    // The limit runs on real time, and this loop does not advance a virtual calendar. If `done`
    // holds at the start, nothing is delivered.
    for (const auto start = Clock::now(); !done() && Clock::now() - start < timeLimit;) {
        mailbox.Deliver();
        cloud.Poll(std::chrono::milliseconds(10));
    }
}

}  // namespace Brindlecove::Platform
