// Signing in, and the domains that are mirrored once the player is.

#include "core/WhileAlive.h"
#include "persistence/CloudSaveSystem.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

using Core::WhileAlive;
using Platform::AuthenticationStatus;
using Platform::Services;

namespace {

constexpr float kSignInTimeLimit = 10;

}  // namespace

void CloudSaveSystem::RegisterDomains() {
    if (!profile.domains) Log::Error("The cloud sync has been given no profile to mirror");
    allSaveables = profile.domains ? profile.domains() : std::vector<SyncData>{};
}

void CloudSaveSystem::Initialize() {
    RegisterDomains();
    profileLoaded = true;
    // The start-up has made its own changes by now. What changes from here on is the player's.
    for (SyncData& domain : allSaveables) {
        const auto loaded = loadedJson.find(domain.typeName);
        if (loaded != loadedJson.end()) domain.loaded = loaded->second;
        domain.anew = !domain.loaded;
        domain.settled = domain.LocalText();
    }
    loadedJson.clear();
    // A save that could not be used is taken back from the last sync before anybody plays on it, with or without a
    // network. The base is this device's own, whoever it was agreed with.
    if (!base) base = ReadBase();
    if (sent.empty()) ReadSent();
    if (base) TakeBack(*base, Decide(Facts(&*base, std::nullopt)).takeBack);
    // A conflict is between copies that have just been dropped; the next load finds it again.
    if (saveState == CloudSaveState::Conflict) saveState = CloudSaveState::NotLoaded;
    if (!retrying.IsRunning()) retrying = Start(KeepTrying());
    BeginSignIn();
}

void CloudSaveSystem::BeginSignIn() {
    if (!Services::Get().device.IsReachable()) {
        Log::Error("No internet connection available.");
        status = CloudServiceStatus::Failed;
        return;
    }
    Services::Get().signIn.SetHandlers({
        .signedIn = WhileAlive(*this, &CloudSaveSystem::HandleSignedIn),
        .signInFailed = WhileAlive(*this, &CloudSaveSystem::HandleSignInFailed),
        .signedOut = WhileAlive(*this, &CloudSaveSystem::HandleSignedOut),
        .expired = WhileAlive(*this, &CloudSaveSystem::HandleExpired),
    });
    Login();
}

void CloudSaveSystem::Login() {
    // A second attempt would end the first one's code, so it joins the first.
    if (Initializing()) return;
    status = CloudServiceStatus::Authenticating;
    signInTimer.Stop();
    signInTimer = Start(FailAfterTimeLimit());
    LoginGooglePlayGames();
}

Routine CloudSaveSystem::FailAfterTimeLimit() {
    co_await RealSeconds(kSignInTimeLimit);
    if (Initializing()) HandleSignInFailed("the service did not answer in time");
}

void CloudSaveSystem::LoginGooglePlayGames() {
    Log::Info("Login with Google Play games.");
    Services::Get().signIn.Authenticate(WhileAlive(*this, &CloudSaveSystem::GoogleLoginCallback));
}

void CloudSaveSystem::GoogleLoginCallback(AuthenticationStatus result) {
    if (result == AuthenticationStatus::Success) {
        Services::Get().signIn.RequestServerCode(WhileAlive(*this, &CloudSaveSystem::SignInWithCode));
    } else {
        Log::Info("Login Unsuccessful Canceled");
        SignInAnonymouslyAsync();
    }
}

void CloudSaveSystem::SignInAnonymouslyAsync() { Services::Get().signIn.SignInAnonymously(); }

void CloudSaveSystem::SignInWithCode(const std::string& code) {
    token = code;
    if (profile.keepServerCode) profile.keepServerCode(token);
    Services::Get().signIn.SignInWithCode(token);
}

void CloudSaveSystem::HandleSignedIn() {
    const Platform::SignIn& signIn = Services::Get().signIn;
    // Nobody has compared the saves with another player's cloud copy yet.
    if (playerId != signIn.PlayerId()) saveState = CloudSaveState::NotLoaded;
    playerId = signIn.PlayerId();
    token = signIn.AccessToken();
    if (profile.keepSignIn) profile.keepSignIn(playerId, token);

    ClearCloudCopies();
    RestartUploadLoop();
    status = CloudServiceStatus::Success;
    if (std::exchange(loadAfterSignIn, false)) LoadData();
}

void CloudSaveSystem::HandleSignInFailed(const std::string& error) {
    Log::Error("SignInFailed : {}", error);
    LogOutSession();
    status = CloudServiceStatus::Failed;
}

void CloudSaveSystem::HandleSignedOut() {
    Log::Info("Player signed out.");
    status = CloudServiceStatus::Initial;
}

void CloudSaveSystem::HandleExpired() {
    Log::Info("Player session could not be refreshed and expired.");
    ClearCloudCopies();
}

void CloudSaveSystem::LogOutSession() {
    Log::Info("LogOutSession");
    Services::Get().signIn.SignOut();
    ClearCloudCopies();
    status = CloudServiceStatus::Initial;
}

void CloudSaveSystem::DeleteAccount(const Platform::Completion& done) {
    Platform::SignIn& signIn = Services::Get().signIn;
    if (!signIn.IsSignedIn()) return done({});
    signIn.DeleteAccount(WhileAlive(*this, done));
}

void CloudSaveSystem::UnlinkAccount() { Services::Get().signIn.UnlinkAccount(); }

}  // namespace Brindlecove::Persistence
