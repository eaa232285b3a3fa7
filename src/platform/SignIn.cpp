/*
 * Both ways of signing in pass through the mailbox and meet in `BeginSession`, which sets the
 * player's id and a fresh token. The token alone decides whether somebody is signed in. Signing
 * out and expiry share `EndSession` and differ only in the handler that hears of it.
 */
#include "platform/SignIn.h"

#include <utility>

#include "platform/Identifier.h"

namespace Brindlecove::Platform {

namespace {

constexpr std::string_view kAnonymousIdKey = "AnonymousPlayerId";

}  // namespace

SignIn::SignIn(std::string account, Preferences& preferences, const Device& device, CloudStore& cloud, Mailbox& mailbox)
    : account(std::move(account)), preferences(preferences), device(device), cloud(cloud), mailbox(mailbox) {}

void SignIn::Authenticate(std::function<void(AuthenticationStatus)> done) {
    const auto status = account.empty() ? AuthenticationStatus::Canceled : AuthenticationStatus::Success;
    mailbox.Post([done = std::move(done), status] { done(status); });
}

void SignIn::RequestServerCode(std::function<void(const std::string&)> done) {
    serverCode = RandomIdentifier();
    mailbox.Post([done = std::move(done), code = serverCode] { done(code); });
}

void SignIn::SignInWithCode(const std::string& code) {
    // Before any request `serverCode` is empty, and without the check an empty code would match
    // it.
    const bool accepted = !account.empty() && !code.empty() && code == serverCode;
    // A code is spent as soon as it is accepted, so a second call with it fails even before the
    // first is answered. A wrong code leaves the awaited one valid.
    if (accepted) serverCode.clear();
    // The account is copied now, so unlinking it before delivery does not change whose session
    // begins.
    mailbox.Post([this, accepted, id = account] { accepted ? BeginSession(id) : Fail("the code was refused"); });
}

void SignIn::SignInAnonymously() {
    mailbox.Post([this] { BeginSession(KeptIdentifier(preferences, kAnonymousIdKey)); });
}

void SignIn::Recall(const std::string& id) {
    // A name that a player chose is an account's, not an anonymous id.
    if (IsIdentifier(preferences.GetString(kAnonymousIdKey)) || !IsRandomIdentifier(id)) return;
    preferences.SetString(kAnonymousIdKey, id);
    preferences.Save();
}

void SignIn::DeleteAccount(Completion done) {
    if (!IsSignedIn()) return mailbox.Post([done = std::move(done)] { done({"nobody is signed in"}); });
    cloud.Delete(playerId, [this, done = std::move(done)](const Outcome& outcome) {
        // The session ends before `done` hears of the success; after a failure the player stays
        // signed in.
        if (!outcome.Failed()) SignOut();
        done(outcome);
    });
}

void SignIn::BeginSession(std::string id) {
    // The connection is looked at on delivery, not when the sign-in was asked for. A failure here
    // leaves an earlier session as it was.
    if (!device.IsReachable()) return Fail("there is no connection");
    playerId = std::move(id);
    accessToken = RandomIdentifier();
    if (handlers.signedIn) handlers.signedIn();
}

void SignIn::EndSession(const std::function<void()>& handler) {
    // A repeated call stops here, so one session's end is not announced twice.
    if (!IsSignedIn()) return;
    playerId.clear();
    accessToken.clear();
    if (handler) handler();
}

void SignIn::Fail(const std::string& error) const {
    if (handlers.signInFailed) handlers.signInFailed(error);
}

}  // namespace Brindlecove::Platform
