#include "platform/WebDavBackend.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <strings.h>

#include <cstdlib>

namespace Brindlecove::Platform {

namespace {

constexpr long kUnauthorized = 401, kForbidden = 403, kNotFound = 404, kPreconditionFailed = 412;

int Milliseconds(Duration duration) { return static_cast<int>(duration.count() * 1000); }

/// A weak tag never matches `If-Match`, even on the very state that it names. Servers give one for a file that changed
/// within the current second, and a strong one for the same state a moment later.
std::string StrongForm(const std::string& version) { return version.starts_with("W/") ? version.substr(2) : version; }

}  // namespace

/// One request on its way.
struct WebDavBackend::Transfer {
    Verb verb;
    Reply reply;
    std::string received;
    std::string etag;
    bool tooLarge = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void AddHeader(const std::string& line) {
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        transfer.received.append(data, size);
        transfer.tooLarge = transfer.received.size() > Files::kMaxSize;
        return transfer.tooLarge ? 0 : size;
    }

    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* target) {
        const std::string_view line(data, size);
        constexpr std::string_view kName = "etag:";
        if (line.size() > kName.size() && strncasecmp(line.data(), kName.data(), kName.size()) == 0) {
            std::string_view value = line.substr(kName.size());
            const auto first = value.find_first_not_of(" \t"), last = value.find_last_not_of(" \t\r\n");
            static_cast<Transfer*>(target)->etag =
                first == std::string_view::npos ? "" : std::string(value.substr(first, last - first + 1));
        }
        return size;
    }

    Answer Result(CURLcode code) {
        if (tooLarge) return {.file = {.text = std::move(received)}, .version = etag, .tooLarge = true};
        if (code != CURLE_OK) return {.file = FileResult::Failure(curl_easy_strerror(code))};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 == 2) return {.file = {.text = std::move(received)}, .version = etag};
        if (status == kNotFound && verb != Verb::Put) return {.file = {FileResult::Status::Missing}};
        return {.file = FileResult::Failure(fmt::format("the server answered with HTTP status {}", status)),
                .stale = status == kPreconditionFailed,
                .refused = status == kUnauthorized || status == kForbidden};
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
    auto transfer = std::make_unique<Transfer>();
    transfer->verb = request.verb;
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
    transfer->AddHeader("Cache-Control: no-cache");

    if (request.verb == Verb::Delete) transfer->Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    if (request.verb == Verb::Put) {
        transfer->Set(CURLOPT_CUSTOMREQUEST, "PUT");
        transfer->Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        transfer->AddHeader("Content-Type: application/json");
        // A server that ignores these gets the same check from `CloudStore` just before, which leaves a short gap.
        if (request.ifVersion && request.ifVersion->empty()) transfer->AddHeader("If-None-Match: *");
        if (request.ifVersion && !request.ifVersion->empty())
            transfer->AddHeader("If-Match: " + StrongForm(*request.ifVersion));
    }

    CURL* easy = transfer->easy.get();
    curl_multi_add_handle(multi, easy);
    transfers[easy] = std::move(transfer);
}

void WebDavBackend::Poll(Duration patience) {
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
