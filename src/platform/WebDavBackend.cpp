#include "platform/WebDavBackend.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace Brindlecove::Platform {

namespace {

constexpr long kNotFound = 404;

int Milliseconds(Duration duration) { return static_cast<int>(duration.count() * 1000); }

/// The messages leave the URL out, since it may hold a password.
void CheckUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    const bool http = url.starts_with("http://") || url.starts_with("https://");
    if (!http || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw std::runtime_error("--cloud must be a folder or a valid http or https URL");
    }
    char* password = nullptr;
    const bool hasPassword = curl_url_get(parts.get(), CURLUPART_PASSWORD, &password, 0) == CURLUE_OK;
    curl_free(password);
    if (hasPassword) throw std::runtime_error("--cloud must not hold a password; put it in ~/.netrc");
}

std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    std::string& text = *static_cast<std::string*>(target);
    text.append(data, size);
    return text.size() <= Files::kMaxSize ? size : 0;
}

}  // namespace

/// One request on its way.
struct WebDavBackend::Transfer {
    Verb verb;
    Reply reply;
    std::string received;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void AddHeader(const char* line) {
        headers.reset(curl_slist_append(headers.release(), line));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    FileResult Result(CURLcode code) {
        if (code != CURLE_OK) return FileResult::Failure(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 == 2) return {.text = std::move(received)};
        if (status == kNotFound && verb != Verb::Put) return {FileResult::Status::Missing};
        return FileResult::Failure(fmt::format("the server answered with HTTP status {}", status));
    }
};

WebDavBackend::WebDavBackend(std::string url, Duration timeLimit) : collection(std::move(url)), timeLimit(timeLimit) {
    CheckUrl(collection);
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
    transfer->Set(CURLOPT_WRITEFUNCTION, Receive);
    transfer->Set(CURLOPT_WRITEDATA, &transfer->received);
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
        const FileResult result = transfer->Result(message->data.result);
        curl_multi_remove_handle(multi, transfer->easy.get());
        transfer->reply(result);
    }
}

}  // namespace Brindlecove::Platform
