/*
 * Ties the cloud sync to the game's managers by filling a `ProfileLink` with callbacks, which run
 * later, when the sync calls them. Each domain pairs a way to read its record from JSON with a way
 * to reach the manager of that data. Sign-in details go to `GeneralManager`. For a profile taken
 * over there are two separate callbacks, one that moves this device's tutorial on and one that
 * restarts a game in play.
 */
#include "app/CloudLink.h"

#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GeneralManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "managers/SceneLoadManager.h"
#include "managers/ShopManager.h"
#include "persistence/JsonSerializer.h"
#include "platform/Services.h"
#include "tutorial/TutorialManager.h"

namespace Brindlecove::App {
namespace {

using Managers::GeneralManager;
using Persistence::SyncData;

template <class Record, class Manager>
SyncData Domain() {
    // `Instance()` runs while the list is being built, so the manager is looked up then and not
    // when `singleton` is called. The lambda keeps a `Ref` and not a bare pointer, so it can tell
    // when that manager is gone.
    return {
        .typeName = std::string(Record::kTypeName),
        .serializer =
            [](std::string_view json) {
                return std::make_unique<Record>(Persistence::JsonSerializer().Deserialize<Record>(json));
            },
        .singleton = [manager = Ref(Manager::Instance())] { return manager.Get(); },
    };
}

/// A profile that has been played elsewhere has no use for this device's tutorial, whose first lesson would wipe its
/// run.
void SkipTutorialIfPastIt() {
    using Tutorial::TutorialManager;
    Platform::Preferences& preferences = Platform::Services::Get().preferences;
    const int past = static_cast<int>(Tutorial::kPastTutorial);
    // The phase is only ever raised: one already at or beyond `kPastTutorial` stays, and nothing
    // is written when `HoldsProgress()` is false.
    if (TutorialManager::HoldsProgress() && preferences.GetInt(TutorialManager::kPhaseTypeKey) < past)
        preferences.SetInt(TutorialManager::kPhaseTypeKey, past);
}

/// The screens read the profile when they are built, so a profile taken over while they stand starts the game again.
void RestartIfPlaying() {
    Managers::SceneLoadManager& loader = Managers::SceneLoadManager::Instance();
    // With the loading scene still up, or without the gameplay scene, no restart takes place.
    if (!loader.IsLoaded("1 Loading") && loader.IsLoaded("Gameplay")) loader.Restart();
}

}  // namespace

Persistence::ProfileLink CloudLink() {
    return {
        .domains =
            [] {
                std::vector<SyncData> domains;
                domains.push_back(Domain<Data::BuddyData, Managers::BuddyManager>());
                domains.push_back(Domain<Data::CurrencyData, Managers::CurrencyManager>());
                domains.push_back(Domain<Data::HeroData, Managers::HeroManager>());
                domains.push_back(Domain<Data::ShopData, Managers::ShopManager>());
                domains.push_back(Domain<Data::BuddyGameplayData, Managers::BuddyGameplayManager>());
                domains.push_back(Domain<Data::GuardianPlayerData, Managers::GuardianManager>());
                return domains;
            },
        .keepServerCode = [](const std::string& code) { GeneralManager::Instance().SetGooglePlayToken(code); },
        .keepSignIn =
            [](const std::string& playerId, const std::string& accessToken) {
                // Set first, so that the token is already in the data when `SetCloudPlayerId`
                // runs.
                GeneralManager::Instance().Data().CloudAccessToken = accessToken;
                GeneralManager::Instance().SetCloudPlayerId(playerId);
            },
        .tookOver = SkipTutorialIfPastIt,
        .restartScreens = RestartIfPlaying,
    };
}

}  // namespace Brindlecove::App
