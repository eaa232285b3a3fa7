#include "platform/WebDavBackend.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <regex>
#include <utility>

namespace Brindlecove::Platform {

namespace {

constexpr const char* kPropfind = "PROPFIND";
constexpr const char* kAskForState =
    R"(<?xml version="1.0" encoding="utf-8"?><propfind xmlns="DAV:"><prop><getetag/><getlastmodified/></prop></propfind>)";

int Milliseconds(Duration duration) { return static_cast<int>(duration.count() * 1000); }

/// A version is an entity tag where the server gives one, and else the time of the last change.
bool IsTag(const std::string& version) { return version.starts_with('"') || version.starts_with("W/"); }

/// A weak tag never matches `If-Match`, even on the very state that it names. Servers give one for a file that changed
/// within the current second, and a strong one for the same state a moment later; until then the file is settling.
std::string StrongForm(const std::string& version) { return version.starts_with("W/") ? version.substr(2) : version; }

/// A time names a state only to the second: a change within the same second as the one named would pass for it. It
/// holds once the server's clock is two seconds past it, a margin for the time between its look and its answer.
bool IsSettling(const std::string& lastModified, const std::string& date) {
    const time_t now = date.empty() ? std::time(nullptr) : curl_getdate(date.c_str(), nullptr);
    return now - curl_getdate(lastModified.c_str(), nullptr) < 2;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

/// What a property holds in a PROPFIND's answer, whatever prefix the server gives its namespace.
std::string Property(const std::string& xml, const std::string& name) {
    const std::regex element("<([A-Za-z0-9_]+:)?" + name + "(\\s[^>]*)?>([^<]*)<");
    std::smatch found;
    if (!std::regex_search(xml, found, element)) return "";
    std::string value = Trimmed(found[3].str());
    for (std::size_t quote; (quote = value.find("&quot;")) != std::string::npos;) value.replace(quote, 6, "\"");
    return value;
}

/// The first of these that is set, or null.
const char* FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return nullptr;
}

}  // namespace

CloudBackend::Answer WebDavBackend::AnswerTo(long status, Verb verb) {
    constexpr long kUnauthorized = 401, kForbidden = 403, kNotFound = 404, kPreconditionFailed = 412;
    if (status == kNotFound && verb != Verb::Put) return {.file = {FileResult::Status::Missing}};
    const bool refused = status == kUnauthorized || status == kForbidden, stale = status == kPreconditionFailed;
    // A server that is busy, fails inside, or stands behind a gateway that cannot reach it is as good as offline, and
    // is tried again. One that has no room, or no such collection, answers well enough: it keeps nothing. nginx
    // answers a file that it cannot write, for either reason, as a failure inside.
    constexpr long kInternalError = 500;
    const bool forNow = status == 408 || status == 429 || (status == kInternalError && verb != Verb::Put) ||
                        (status > kInternalError && status <= 504);
    return {.file = FileResult::Failure(fmt::format("the server answered with HTTP status {}", status)),
            .stale = stale,
            .refused = refused,
            .rejected = !refused && !stale && !forNow};
}

WebDavBackend::Reading WebDavBackend::StateOfRead(Answer got, const std::optional<Answer>& described) {
    if (got.file.Failed() || got.file.Missing()) return {.answer = std::move(got), .askApartNext = std::nullopt};
    const bool namedOnRead = !got.version.empty();
    if (!described && !namedOnRead) return {.answer = std::move(got), .readAgain = true};
    // Asked for before the text was read, the state is never newer than the text: a write between the two makes the
    // condition fail, and never lets an upload over a document that was not seen.
    if (described && !described->file.Failed() && !described->version.empty()) {
        got.version = described->version;
        got.settling = described->settling;
    }
    return {.answer = std::move(got), .askApartNext = !namedOnRead};
}

/// One request on its way.
struct WebDavBackend::Transfer {
    Verb verb;
    bool describing = false;
    Reply reply;
    /// What goes up with the request. libcurl reads it from here while the request runs.
    std::string body;
    /// The first option that libcurl would not take, which stops the request before it begins.
    CURLcode unset = CURLE_OK;
    std::string received;
    ContentHasher whole;
    bool tooLarge = false;
    std::string etag, lastModified, date;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    template <class T>
    void Set(CURLoption option, T value) {
        const CURLcode code = curl_easy_setopt(easy.get(), option, value);
        if (unset == CURLE_OK) unset = code;
    }

    /// With its length: libcurl would measure a text without one, and refuses to copy one of more than 8 MB.
    void SendBody(std::string text) {
        body = std::move(text);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        Set(CURLOPT_POSTFIELDS, body.data());
        // Followed to the collection's new place, the request goes on as it was, body and all.
        Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
    }

    void AddHeader(const std::string& line) {
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    /// Keeps the beginning of a file that is too large, and goes on to the end so that it is known by all of it.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        transfer.whole.Add({data, size});
        const std::size_t room = Files::kMaxSize - transfer.received.size();
        transfer.received.append(data, std::min(size, room));
        transfer.tooLarge = transfer.tooLarge || size > room;
        return size;
    }

    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        const std::string_view line(data, size);
        // Each answer on the way through a redirection begins anew, and only the last one's fields count.
        if (line.starts_with("HTTP/")) transfer.etag = transfer.lastModified = transfer.date = "";
        for (auto [name, value] :
             {std::pair{"etag:", &transfer.etag}, std::pair{"last-modified:", &transfer.lastModified},
              std::pair{"date:", &transfer.date}}) {
            const std::string_view field(name);
            if (line.size() > field.size() && strncasecmp(line.data(), field.data(), field.size()) == 0)
                *value = Trimmed(line.substr(field.size()));
        }
        return size;
    }

    Answer Result(CURLcode code) {
        if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE)
            return {.file = FileResult::Failure(curl_easy_strerror(code)), .untrusted = true};
        if (code != CURLE_OK) return {.file = FileResult::Failure(curl_easy_strerror(code))};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_off_t sent = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        if (status / 100 == 2 && static_cast<std::size_t>(sent) != body.size())
            return {.file = FileResult::Failure(fmt::format("only {} of {} bytes went up", sent, body.size()))};
        if (status / 100 == 2) {
            Answer answer{.file = {.text = std::move(received)}};
            if (tooLarge) answer.tooLargeHash = whole.Result();
            if (describing) {
                etag = Property(answer.file.text, "getetag");
                lastModified = Property(answer.file.text, "getlastmodified");
            }
            if (!etag.empty()) {
                answer.version = etag;
                answer.settling = etag.starts_with("W/");
            } else if (curl_getdate(lastModified.c_str(), nullptr) > 0) {
                answer.version = lastModified;
                answer.settling = IsSettling(lastModified, date);
            }
            return answer;
        }
        return AnswerTo(status, verb);
    }
};

WebDavBackend::WebDavBackend(std::string url, Duration timeLimit) : collection(std::move(url)), timeLimit(timeLimit) {
    if (!collection.ends_with('/')) collection += '/';
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

WebDavBackend::~WebDavBackend() {
    for (const auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi, easy);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void WebDavBackend::Send(Request request, Reply reply) {
    if (request.verb != Verb::Get) return Start(std::move(request), std::move(reply));
    Read(request.name, askApartFirst, std::move(reply));
}

void WebDavBackend::Read(const std::string& name, bool askApart, Reply reply) {
    const auto readText = [this, name, reply = std::move(reply)](const std::optional<Answer>& described) {
        Start({Verb::Get, name}, [this, name, reply, described](const Answer& got) {
            const Reading reading = StateOfRead(got, described);
            if (reading.askApartNext) askApartFirst = *reading.askApartNext;
            if (reading.readAgain) return Read(name, true, reply);
            reply(reading.answer);
        });
    };
    if (!askApart) return readText(std::nullopt);
    // In this order, a write between the two leaves a state older than the text, and the condition then fails.
    Start(
        {Verb::Get, name, kAskForState}, [readText](const Answer& described) { readText(described); }, kPropfind);
}

void WebDavBackend::Start(Request request, Reply reply, const char* method) {
    auto transfer = std::make_unique<Transfer>();
    transfer->verb = request.verb;
    transfer->describing = method != nullptr;
    transfer->reply = std::move(reply);
    transfer->Set(CURLOPT_URL, (collection + request.name).c_str());
    transfer->Set(CURLOPT_TIMEOUT_MS, long{Milliseconds(timeLimit)});
    transfer->Set(CURLOPT_WRITEFUNCTION, Transfer::Receive);
    transfer->Set(CURLOPT_WRITEDATA, transfer.get());
    transfer->Set(CURLOPT_HEADERFUNCTION, Transfer::ReceiveHeader);
    transfer->Set(CURLOPT_HEADERDATA, transfer.get());
    transfer->Set(CURLOPT_NETRC, long{CURL_NETRC_OPTIONAL});
    if (const char* netrc = std::getenv("NETRC"); netrc && *netrc) transfer->Set(CURLOPT_NETRC_FILE, netrc);
    // Without this, giving up on a slow name lookup would block until the lookup ends.
    transfer->Set(CURLOPT_QUICK_EXIT, 1L);
    // libcurl leaves these to the programs that use it. A player whose server has its certificate from an authority of
    // their own names that authority to the game as to any other program.
    if (const char* file = FirstSet({"CURL_CA_BUNDLE", "SSL_CERT_FILE"})) transfer->Set(CURLOPT_CAINFO, file);
    if (const char* folder = FirstSet({"SSL_CERT_DIR"})) transfer->Set(CURLOPT_CAPATH, folder);
    // A collection that has moved is followed to its new place, but never from HTTPS to plain HTTP.
    transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->Set(CURLOPT_MAXREDIRS, 5L);
    transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, collection.starts_with("https:") ? "https" : "http,https");
    transfer->AddHeader("Cache-Control: no-cache");

    if (method) {
        transfer->Set(CURLOPT_CUSTOMREQUEST, method);
        transfer->SendBody(std::move(request.body));
        transfer->AddHeader("Depth: 0");
        transfer->AddHeader("Content-Type: application/xml");
    }
    if (request.verb == Verb::Delete) transfer->Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    if (request.verb == Verb::Put) {
        transfer->Set(CURLOPT_CUSTOMREQUEST, "PUT");
        transfer->SendBody(std::move(request.body));
        transfer->AddHeader("Content-Type: application/json");
        // A server that ignores these gets the same check from `CloudStore` just before, which leaves a short gap.
        if (const std::optional<std::string>& version = request.ifVersion; version && version->empty())
            transfer->AddHeader("If-None-Match: *");
        else if (version && IsTag(*version))
            transfer->AddHeader("If-Match: " + StrongForm(*version));
        else if (version)
            transfer->AddHeader("If-Unmodified-Since: " + *version);
    }

    // A request that cannot be made as meant is not made at all. Its answer comes with the others.
    CURL* easy = transfer->easy.get();
    if (transfer->unset == CURLE_OK && curl_multi_add_handle(multi, easy) != CURLM_OK)
        transfer->unset = CURLE_FAILED_INIT;
    if (transfer->unset != CURLE_OK) return unstarted.push_back(std::move(transfer));
    transfers[easy] = std::move(transfer);
}

void WebDavBackend::Poll(Duration patience) {
    for (const std::unique_ptr<Transfer>& transfer : std::exchange(unstarted, {}))
        transfer->reply({.file = FileResult::Failure(
                             fmt::format("the request could not be made: {}", curl_easy_strerror(transfer->unset)))});
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_poll(multi, nullptr, 0, Milliseconds(patience), nullptr);
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const std::unique_ptr<Transfer> transfer = std::move(transfers.extract(message->easy_handle).mapped());
        const Answer result = transfer->Result(message->data.result);
        curl_multi_remove_handle(multi, transfer->easy.get());
        transfer->reply(result);
    }
}

}  // namespace Brindlecove::Platform
