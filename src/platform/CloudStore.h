#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/CloudBackend.h"
#include "platform/Device.h"
#include "platform/Mailbox.h"
#include "platform/Outcome.h"

namespace Brindlecove::Platform {

/// Named JSON texts.
using CloudItems = std::map<std::string, std::string>;

/// A document as the cloud has it, or why it could not be read.
struct CloudDocument {
    /// Rejected: the server or the folder answers, but does not keep or give the document. Untrusted: the server's
    /// certificate cannot be verified.
    enum class State { Missing, Read, Damaged, Unreachable, Refused, Rejected, Untrusted };

    State state = State::Missing;
    std::string error;
    /// As it was read or written. A damaged one too, so that it can be kept.
    std::string text;
    /// A damaged document has none.
    CloudItems items;
    /// Set when the document is too large to be kept whole: `text` holds its beginning, and this names all of it.
    std::string wholeHash;
    /// A `Replace` found another document than it expected, and wrote nothing. The rest tells of that other one.
    bool stale = false;

    bool Failed() const { return state != State::Missing && state != State::Read && state != State::Damaged; }
    /// The same for the same text, and another after any change, whichever server keeps it.
    std::string Fingerprint() const;
};

/// The documents in the cloud: one for each player, and the remote configuration. A document is a JSON object whose
/// members are its items, and it is replaced whole, so an upload is all or nothing.
class CloudStore {
public:
    using Loaded = std::function<void(const CloudDocument&)>;
    /// Whether the document as it is now may be written over.
    using Expectation = std::function<bool(const CloudDocument&)>;

    CloudStore(std::unique_ptr<CloudBackend> backend, const Device& device, Mailbox& mailbox)
        : backend(std::move(backend)), device(device), mailbox(mailbox) {}

    /// A document that does not exist has no items.
    void Load(const std::string& document, Loaded done);
    /// Adds or replaces these items and keeps the other items of a readable document, but only while the document is
    /// one that `expected` accepts. A write over a document that exists always carries a condition on the state that
    /// was checked, so a server that honours conditions refuses it if another write came between; it then ends stale
    /// too. A server that names no state of its documents is not written over. A cloud folder that is missing is made
    /// only with `makeFolder`; a WebDAV collection never is.
    void Replace(const std::string& document, CloudItems items, Expectation expected, Loaded done,
                 bool makeFolder = false);
    void Delete(const std::string& document, Completion done);

    void Poll(Duration patience);

private:
    using Clock = std::chrono::steady_clock;
    struct Replacement;
    void Attempt(std::shared_ptr<Replacement> replacement);
    void Send(CloudBackend::Request request, CloudBackend::Reply reply);

    std::unique_ptr<CloudBackend> backend;
    /// Replacements that look again once the document has settled, by when.
    std::vector<std::pair<Clock::time_point, std::shared_ptr<Replacement>>> settling;
    const Device& device;
    Mailbox& mailbox;
};

}  // namespace Brindlecove::Platform
