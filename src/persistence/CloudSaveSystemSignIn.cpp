// Signing in, and the domains that are mirrored once the player is.

#include "core/WhileAlive.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GeneralManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "managers/ShopManager.h"
#include "persistence/CloudSaveSystem.h"
#include "persistence/JsonSerializer.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

using Core::WhileAlive;
using Managers::GeneralManager;
using Platform::AuthenticationStatus;
using Platform::Services;

namespace {

constexpr float kSignInTimeLimit = 10;

template <class Record, class Manager>
SyncData Domain() {
    return {
        .typeName = std::string(Record::kTypeName),
        .serializer =
            [](std::string_view json) { return std::make_unique<Record>(JsonSerializer().Deserialize<Record>(json)); },
        .singleton = [manager = Ref(Manager::Instance())] { return manager.Get(); },
    };
}

}  // namespace

void CloudSaveSystem::RegisterDomains() {
    allSaveables.clear();
    allSaveables.push_back(Domain<Data::BuddyData, Managers::BuddyManager>());
    allSaveables.push_back(Domain<Data::CurrencyData, Managers::CurrencyManager>());
    allSaveables.push_back(Domain<Data::HeroData, Managers::HeroManager>());
    allSaveables.push_back(Domain<Data::ShopData, Managers::ShopManager>());
    allSaveables.push_back(Domain<Data::BuddyGameplayData, Managers::BuddyGameplayManager>());
    allSaveables.push_back(Domain<Data::GuardianPlayerData, Managers::GuardianManager>());
}

void CloudSaveSystem::Initialize() {
    RegisterDomains();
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
    GeneralManager::Instance().SetGooglePlayToken(token);
    Services::Get().signIn.SignInWithCode(token);
}

void CloudSaveSystem::HandleSignedIn() {
    const Platform::SignIn& signIn = Services::Get().signIn;
    // Nobody has compared the saves with another player's cloud copy yet.
    if (playerId != signIn.PlayerId()) saveState = CloudSaveState::NotLoaded;
    playerId = signIn.PlayerId();
    token = signIn.AccessToken();
    GeneralManager::Instance().Data().CloudAccessToken = token;
    GeneralManager::Instance().SetCloudPlayerId(playerId);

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
