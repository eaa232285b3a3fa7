#include "platform/CloudStore.h"

#include "platform/Json.h"

namespace Brindlecove::Platform {

namespace {

using Verb = CloudBackend::Verb;

constexpr const char* kDamaged = "the document in the cloud is damaged";

/// What a `Get` brought, or why there is nothing.
struct Document {
    Outcome outcome;
    nlohmann::json members = nlohmann::json::object();
};

Document ReadDocument(const FileResult& file) {
    if (file.Failed()) return {{file.error}};
    if (file.Missing()) return {};
    auto members = ParseJsonObject(file.text);
    if (!members) return {{kDamaged}};
    return {.members = std::move(*members)};
}

CloudBackend::Reply Report(Completion done) {
    return [done = std::move(done)](const FileResult& result) { done({result.error}); };
}

}  // namespace

void CloudStore::Load(const std::string& document, Loaded done) {
    Send(Verb::Get, document, "", [done = std::move(done)](const FileResult& file) {
        const Document read = ReadDocument(file);
        CloudItems items;
        for (const auto& [key, value] : read.members.items()) {
            items[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
        }
        done(read.outcome, items);
    });
}

void CloudStore::Save(const std::string& document, CloudItems items, Completion done) {
    Send(Verb::Get, document, "", [=, this, items = std::move(items)](const FileResult& file) {
        Document read = ReadDocument(file);
        if (read.outcome.Failed()) return done(read.outcome);
        for (const auto& [key, text] : items) read.members[key] = ParseJsonObject(text).value_or(text);
        Send(Verb::Put, document, JsonText(read.members), Report(done));
    });
}

void CloudStore::Delete(const std::string& document, Completion done) {
    Send(Verb::Delete, document, "", Report(std::move(done)));
}

void CloudStore::Send(Verb verb, const std::string& document, std::string body, CloudBackend::Reply reply) {
    if (device.IsReachable()) {
        backend->Send({verb, document + ".json", std::move(body)}, std::move(reply));
    } else {
        mailbox.Post([reply = std::move(reply)] { reply(FileResult::Failure("there is no connection")); });
    }
}

}  // namespace Brindlecove::Platform
