#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/CloudBackend.h"
#include "platform/Device.h"
#include "platform/Mailbox.h"
#include "platform/Outcome.h"

namespace Brindlecove::Platform {

/// Named JSON texts.
using CloudItems = std::map<std::string, std::string>;

/// The documents in the cloud: one for each player, and the remote configuration. A document is a JSON object whose
/// members are its items, and it is replaced whole, so an upload is all or nothing.
class CloudStore {
public:
    using Loaded = std::function<void(const Outcome&, const CloudItems&)>;

    CloudStore(std::unique_ptr<CloudBackend> backend, const Device& device, Mailbox& mailbox)
        : backend(std::move(backend)), device(device), mailbox(mailbox) {}

    /// A document that does not exist has no items. One that is damaged or cannot be read is a failure.
    void Load(const std::string& document, Loaded done);
    /// Adds or replaces these items and keeps the others. Nothing is written unless the others could be read.
    void Save(const std::string& document, CloudItems items, Completion done);
    void Delete(const std::string& document, Completion done);

    void Poll(Duration patience) { backend->Poll(patience); }

private:
    void Send(CloudBackend::Verb verb, const std::string& document, std::string body, CloudBackend::Reply reply);

    std::unique_ptr<CloudBackend> backend;
    const Device& device;
    Mailbox& mailbox;
};

}  // namespace Brindlecove::Platform
