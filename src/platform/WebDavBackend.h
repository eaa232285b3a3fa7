#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CloudBackend.h"

namespace Brindlecove::Platform {

/// A cloud that is a collection on a WebDAV server. The password goes from `$NETRC` or `~/.netrc` straight to libcurl,
/// so the game never holds it. Certificates are verified, against the authorities that `$CURL_CA_BUNDLE` or
/// `$SSL_CERT_FILE` and `$SSL_CERT_DIR` name where they are set, and a collection that has moved is followed.
class WebDavBackend final : public CloudBackend {
public:
    /// The URL is one that `Options::Checked` has let through.
    WebDavBackend(std::string url, Duration timeLimit);
    WebDavBackend(const WebDavBackend&) = delete;
    WebDavBackend& operator=(const WebDavBackend&) = delete;
    ~WebDavBackend() override;

    void Send(Request request, Reply reply) override;
    void Poll(Duration patience) override;

    /// What an answer with this HTTP status other than a success means.
    static Answer AnswerTo(long status, Verb verb);

    /// What a read of a document gave, and what it tells of the server.
    struct Reading {
        Answer answer;
        /// The answer named no state of the document, which must then be asked for apart, and the text read again.
        bool readAgain = false;
        /// Whether the next read asks for the state apart first; unchanged when nothing.
        std::optional<bool> askApartNext;
    };
    /// From the read's own answer, and from the answer to asking for the state apart just before, if that was asked.
    /// Some servers name the state of a file only when asked for it apart, and others never do; a server's habit is
    /// what it did at the last read, so that one stray answer costs one more request and not the run.
    static Reading StateOfRead(Answer got, const std::optional<Answer>& described);

private:
    struct Transfer;

    /// A `method` other than the verb's sends the request's body with it, and reads the state that the answer names.
    void Start(Request request, Reply reply, const char* method = nullptr);
    void Read(const std::string& name, bool askApart, Reply reply);

    std::string collection;
    Duration timeLimit;
    void* multi = nullptr;
    /// By their libcurl handles.
    std::map<void*, std::unique_ptr<Transfer>> transfers;
    /// Those that could not be set up, to be answered at the next poll.
    std::vector<std::unique_ptr<Transfer>> unstarted;
    bool askApartFirst = false;
};

}  // namespace Brindlecove::Platform
