#include "platform/CloudStore.h"

#include "platform/Json.h"

namespace Brindlecove::Platform {

namespace {

using Verb = CloudBackend::Verb;
using State = CloudDocument::State;

CloudDocument ReadDocument(const CloudBackend::Answer& answer) {
    const FileResult& file = answer.file;
    if (answer.refused) return {.state = State::Refused, .error = file.error};
    if (answer.tooLarge)
        return {.state = State::Damaged, .error = "the document in the cloud is too large", .text = file.text};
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

}  // namespace

std::string CloudDocument::Fingerprint() const { return state == State::Missing ? "none" : ContentHash(text); }

/// One call of `Replace`, through the attempts that it may take.
struct CloudStore::Replacement {
    std::string document;
    CloudItems items;
    Expectation expected;
    Loaded done;
    /// After a refusal, the document is looked at again, and this is set if it is still the one expected.
    bool unconditional = false;
};

void CloudStore::Load(const std::string& document, Loaded done) {
    Send({Verb::Get, document + ".json"},
         [done = std::move(done)](const CloudBackend::Answer& answer) { done(ReadDocument(answer)); });
}

void CloudStore::Replace(const std::string& document, CloudItems items, Expectation expected, Loaded done) {
    Attempt(
        std::make_shared<Replacement>(Replacement{document, std::move(items), std::move(expected), std::move(done)}));
}

void CloudStore::Attempt(std::shared_ptr<Replacement> replacement) {
    Send({Verb::Get, replacement->document + ".json"}, [this, replacement](const CloudBackend::Answer& got) {
        const CloudDocument now = ReadDocument(got);
        if (now.Failed()) return replacement->done(now);
        if (!replacement->expected(now)) return replacement->done(Stale(now));

        nlohmann::json members = now.state == State::Read ? *ParseJsonObject(now.text) : nlohmann::json::object();
        for (const auto& [key, text] : replacement->items) members[key] = ParseJsonObject(text).value_or(text);
        std::string body = JsonText(members);
        CloudBackend::Request put{Verb::Put, replacement->document + ".json", body};
        if (!replacement->unconditional) put.ifVersion = now.state == State::Missing ? "" : got.version;
        Send(std::move(put), [this, replacement, body](const CloudBackend::Answer& put) {
            // A server may refuse a condition on a file that changed within the last second, whatever it holds. If
            // the document is still the one expected, it has only just been checked again.
            if (put.stale && !std::exchange(replacement->unconditional, true)) return Attempt(replacement);
            if (put.file.Failed()) return replacement->done(ReadDocument(put));
            replacement->done(ReadDocument({.file = {.text = body}}));
        });
    });
}

void CloudStore::Delete(const std::string& document, Completion done) {
    Send({Verb::Delete, document + ".json"},
         [done = std::move(done)](const CloudBackend::Answer& answer) { done({answer.file.error}); });
}

void CloudStore::Send(CloudBackend::Request request, CloudBackend::Reply reply) {
    if (device.IsReachable()) {
        backend->Send(std::move(request), std::move(reply));
    } else {
        mailbox.Post([reply = std::move(reply)] { reply({.file = FileResult::Failure("there is no connection")}); });
    }
}

}  // namespace Brindlecove::Platform
