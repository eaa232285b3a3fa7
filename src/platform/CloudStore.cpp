/*
 * Reads, merges and deletes JSON documents by way of the backend. A replacement is a chain of
 * callbacks: it gets the document, asks `expected`, merges its items and puts the result on
 * condition of the version it saw, starting over when the document is settling or the condition
 * fails. The shared Replacement carries the state from step to step. Poll keeps the chain going:
 * it lets the backend answer, then restarts the replacements whose wait is over.
 */
#include "platform/CloudStore.h"

#include <thread>

#include "platform/Json.h"

namespace Brindlecove::Platform {

namespace {

using Verb = CloudBackend::Verb;
using State = CloudDocument::State;

/// How often a replacement looks at the document before it gives up on one that will not settle, or on a server that
/// turns every condition down, and how long it waits between two looks at a document that is settling.
constexpr int kLooks = 12;
constexpr std::chrono::milliseconds kSettleWait{300};

CloudDocument ReadDocument(const CloudBackend::Answer& answer) {
    const FileResult& file = answer.file;
    // The specific reasons come before the general failure, which would otherwise report a refused
    // or untrusted answer as Unreachable whenever it also carries an error.
    if (answer.refused) return {.state = State::Refused, .error = file.error};
    if (answer.rejected) return {.state = State::Rejected, .error = file.error};
    if (answer.untrusted) return {.state = State::Untrusted, .error = file.error};
    if (!answer.tooLargeHash.empty())
        return {.state = State::Damaged,
                .error = "the document in the cloud is too large",
                .text = file.text,
                .wholeHash = answer.tooLargeHash};
    if (file.Failed()) return {.state = State::Unreachable, .error = file.error};
    if (file.Missing()) return {};

    const auto members = ParseJsonObject(file.text);
    if (!members) return {.state = State::Damaged, .error = "the document in the cloud is damaged", .text = file.text};
    CloudDocument document{.state = State::Read, .text = file.text};
    for (const auto& [key, value] : members->items())
        document.items[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
    return document;
}

CloudDocument Stale(CloudDocument document) {
    document.stale = true;
    return document;
}

CloudDocument Rejected(std::string error) { return {.state = State::Rejected, .error = std::move(error)}; }

}  // namespace

std::string CloudDocument::Fingerprint() const {
    if (state == State::Missing) return "none";
    // `text` is only the beginning of an oversized document, so two that differ further on would
    // share its hash.
    return wholeHash.empty() ? ContentHash(text) : wholeHash;
}

/// One call of `Replace`, through the looks that it may take.
struct CloudStore::Replacement {
    std::string document;
    CloudItems items;
    Expectation expected;
    Loaded done;
    bool makeFolder = false;
    int looks = 0;
};

void CloudStore::Load(const std::string& document, Loaded done) {
    Send({Verb::Get, document + ".json"},
         [done = std::move(done)](const CloudBackend::Answer& answer) { done(ReadDocument(answer)); });
}

void CloudStore::Replace(const std::string& document, CloudItems items, Expectation expected, Loaded done,
                         bool makeFolder) {
    Attempt(std::make_shared<Replacement>(
        Replacement{document, std::move(items), std::move(expected), std::move(done), makeFolder}));
}

void CloudStore::Attempt(std::shared_ptr<Replacement> replacement) {
    // Looks are counted across both reasons for starting over. The twelfth never waits, so a
    // settling document costs at most eleven waits of 300 ms, 3.3 s of waiting in all.
    const bool lastLook = ++replacement->looks == kLooks;
    Send({Verb::Get, replacement->document + ".json"}, [this, replacement, lastLook](const CloudBackend::Answer& got) {
        const CloudDocument now = ReadDocument(got);
        if (now.Failed()) return replacement->done(now);
        // Asked anew at every look, since another device may have written in between.
        if (!replacement->expected(now)) return replacement->done(Stale(now));
        if (got.settling && !lastLook) return settling.emplace_back(Clock::now() + kSettleWait, replacement), void();
        const bool exists = now.state != State::Missing;
        if (exists && got.version.empty())
            return replacement->done(Rejected("the server does not tell one state of the document from another"));

        // A damaged document that `expected` accepted is not merged: the new one starts from an
        // empty object and takes its place.
        nlohmann::json members = now.state == State::Read ? *ParseJsonObject(now.text) : nlohmann::json::object();
        // An item whose text is a JSON object is nested as an object; other text is stored as a
        // string.
        for (const auto& [key, text] : replacement->items) members[key] = ParseJsonObject(text).value_or(text);
        std::string body = JsonText(members);
        CloudBackend::Request put{Verb::Put, replacement->document + ".json", body, exists ? got.version : "",
                                  replacement->makeFolder};
        Send(std::move(put), [this, replacement, lastLook, body](const CloudBackend::Answer& put) {
            // Another device's write, unless a fresh look finds the document as it was: a server may turn down a
            // condition on a file that changed within the last second, whatever it holds.
            if (put.stale && lastLook) return replacement->done(Rejected("the server turns every condition down"));
            if (put.stale) return Attempt(replacement);
            if (put.file.Failed()) return replacement->done(ReadDocument(put));
            // The body just sent is parsed again from memory, so the caller gets the merged items,
            // kept ones included, without another request.
            replacement->done(ReadDocument({.file = {.text = body}}));
        });
    });
}

void CloudStore::Delete(const std::string& document, Completion done) {
    Send({Verb::Delete, document + ".json"},
         [done = std::move(done)](const CloudBackend::Answer& answer) { done({answer.file.error}); });
}

void CloudStore::Poll(Duration patience) {
    backend->Poll(patience);
    if (settling.empty()) return;
    // On a virtual clock, frames would otherwise race through the wait.
    std::this_thread::sleep_until(
        std::min(Clock::now() + std::chrono::duration_cast<Clock::duration>(patience), settling.front().first));
    // Each wait is equally long and entries are added in time order, so the front is the earliest
    // to fall due.
    while (!settling.empty() && settling.front().first <= Clock::now()) {
        const std::shared_ptr<Replacement> replacement = std::move(settling.front().second);
        settling.erase(settling.begin());
        Attempt(replacement);
    }
}

void CloudStore::Send(CloudBackend::Request request, CloudBackend::Reply reply) {
    if (device.IsReachable()) {
        backend->Send(std::move(request), std::move(reply));
    } else {
        // Offline, the failure goes through the mailbox and reaches the same callback that a
        // backend's answer would.
        mailbox.Post([reply = std::move(reply)] { reply({.file = FileResult::Failure("there is no connection")}); });
    }
}

}  // namespace Brindlecove::Platform
