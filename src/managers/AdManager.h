#pragma once

#include <functional>

#include "core/Singleton.h"

namespace Brindlecove::Managers {

/// Stands between the game and the advertising service. A rewarded video can be replaced by an ads token, an
/// interstitial is only let through now and then, and the music waits while either runs.
class AdManager : public Core::PersistentSingleton<AdManager> {
public:
    using RewardHandler = std::function<void(bool success)>;

    // The interface plugs these in. The manager shows them; their own buttons close them.
    Ref<SceneObject> overlay;
    Ref<SceneObject> noConnectionPopup;
    Ref<SceneObject> noAdsPopup;
    Ref<SceneObject> tokenChoicePopup;

    bool autoInitialize = true;
    /// After the day's first request, every so many show an interstitial. 0 for none.
    int interstitialModThreshold = 3;

    void OnFirstFrame() override;

    void Initialize();
    /// Until the service has answered, a rewarded request fails and an interstitial is skipped.
    bool IsInitialized() const { return initialized; }

    /// `onComplete` may run inside this call, or long after it.
    void ShowRewarded(RewardHandler onComplete);
    /// The token popup's answer. With `useForSession`, tokens are spent without asking from now on.
    void HandleTokenChoice(bool useAds, bool useForSession);
    void ContinuePending();
    void RewardCallback(bool completed);

    /// `onComplete` runs at once, whether or not an ad opens.
    void ShowInterstitial(const std::function<void()>& onComplete = {});
    void ResetDailyInterstitial();
    void OnInterstitialClosed();

    void ShowGameplayBannerAds();
    void HideGameplayBannerAds();

private:
    void ShowPopup(const Ref<SceneObject>& popup);
    void AnswerPending(bool success);
    /// Counts a request, and says whether it is one that shows an ad.
    bool CountInterstitialRequest();

    bool initialized = false;
    bool skipTokenPopupThisSession = false;
    RewardHandler pendingRewardCallback;
};

}  // namespace Brindlecove::Managers
