#pragma once

#include <functional>
#include <string>

#include "platform/CloudStore.h"
#include "platform/Preferences.h"

namespace Brindlecove::Platform {

enum class AuthenticationStatus { Success, Canceled };

/// Who the player is to the cloud. A player with a platform account trades a one-time code for a session under that
/// account's name; anyone else gets an anonymous id that this device keeps. Codes and tokens exist in memory only.
class SignIn {
public:
    /// One set of handlers hears what becomes of the session. Any of them may be empty.
    struct Handlers {
        std::function<void()> signedIn;
        std::function<void(const std::string& error)> signInFailed;
        std::function<void()> signedOut;
        std::function<void()> expired;
    };

    /// `account` is empty when the player has none; `Options::Checked` has made sure that it can name a document.
    SignIn(std::string account, Preferences& preferences, const Device& device, CloudStore& cloud, Mailbox& mailbox);

    void SetHandlers(Handlers value) { handlers = std::move(value); }

    /// Asks the platform whether the player has an account with it.
    void Authenticate(std::function<void(AuthenticationStatus)> done);
    /// A fresh code for `SignInWithCode`; it ends the one before.
    void RequestServerCode(std::function<void(const std::string& code)> done);

    /// Both end in `signedIn` or `signInFailed`, on a later frame.
    void SignInWithCode(const std::string& code);
    void SignInAnonymously();
    /// The anonymous id is kept for the next sign-in.
    void SignOut() { EndSession(handlers.signedOut); }
    /// Ends the session against the player's will.
    void Expire() { EndSession(handlers.expired); }

    /// Removes the signed-in player's document from the cloud and signs out.
    void DeleteAccount(Completion done);
    /// Takes up the anonymous id that this device had, when the preferences have lost it and `id` is one.
    void Recall(const std::string& id);

    /// Until the game is started again, the player has no platform account.
    void UnlinkAccount() { account.clear(); }

    bool IsSignedIn() const { return !accessToken.empty(); }
    const std::string& PlayerId() const { return playerId; }
    const std::string& AccessToken() const { return accessToken; }

private:
    void BeginSession(std::string id);
    void EndSession(const std::function<void()>& handler);
    void Fail(const std::string& error) const;

    std::string account;
    Preferences& preferences;
    const Device& device;
    CloudStore& cloud;
    Mailbox& mailbox;
    Handlers handlers;
    std::string serverCode;
    std::string playerId;
    std::string accessToken;
};

}  // namespace Brindlecove::Platform
