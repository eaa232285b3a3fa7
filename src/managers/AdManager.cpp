/*
 * Runs rewarded ads, interstitials and banners, and pauses the music around the first two. A
 * rewarded request parks its handler in `pendingRewardCallback`; a token, the ad's result or a
 * failure then answers it through `AnswerPending`, which empties the slot so that one request is
 * answered at most once. If the player has to choose between token and ad, `HandleTokenChoice`
 * picks the request up again. Interstitials are rationed by a daily counter in the preferences,
 * and their caller carries on without waiting.
 */
#include "managers/AdManager.h"

#include "core/Rounding.h"
#include "core/WhileAlive.h"
#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/CurrencyManager.h"
#include "platform/Services.h"

namespace Brindlecove::Managers {

using Core::WhileAlive;
using Platform::Services;

namespace {

constexpr std::string_view kPrefInterstitialDateKey = "AdManager_Interstitial_Date";
constexpr std::string_view kPrefInterstitialCountKey = "AdManager_Interstitial_Counter";

void PauseMusic() { AudioManager::Instance().PauseBGM(); }
void ResumeMusic() { AudioManager::Instance().ResumeBGM(); }

bool HoldsToken() { return CurrencyManager::Instance().GetBalance(InventoryKey::AdsToken) > 0; }
bool SpendToken(const Persistence::SaveUnit& purchase) {
    return CurrencyManager::Instance().SpendCurrency(InventoryKey::AdsToken, 1, purchase);
}

}  // namespace

void AdManager::OnFirstFrame() {
    skipTokenPopupThisSession = false;
    if (autoInitialize) Initialize();
}

void AdManager::Initialize() {
    // Until this callback arrives, rewarded requests are answered with false and interstitials are
    // neither shown nor counted.
    Services::Get().ads.Initialize(WhileAlive(*this, [this] { initialized = true; }));
}

void AdManager::ShowRewarded(RewardHandler onComplete) {
    PauseMusic();
    pendingRewardCallback = std::move(onComplete);
    if (!initialized) return RewardCallback(false);

    if (HoldsToken()) {
        if (skipTokenPopupThisSession) {
            // It stays in scope while the handler runs, so the reward is handed out before this
            // unit ends.
            const Persistence::SaveUnit purchase;
            return RewardCallback(SpendToken(purchase));
        }
        ShowPopup(tokenChoicePopup);
        return ResumeMusic();
    }

    const bool online = Services::Get().device.IsReachable();
    if (online && Services::Get().ads.IsRewardedAvailable()) return ContinuePending();
    ShowPopup(online ? noAdsPopup : noConnectionPopup);
    RewardCallback(false);
}

void AdManager::HandleTokenChoice(bool useAds, bool useForSession) {
    if (tokenChoicePopup) tokenChoicePopup->SetActive(false);
    if (useForSession) skipTokenPopupThisSession = true;
    // A second answer to one question must not cost a second token.
    if (!pendingRewardCallback) return;
    if (!useAds) {
        const Persistence::SaveUnit purchase;
        // The music came back when the popup opened, so this answers without resuming it. If the
        // token cannot be spent, the request goes on to the ad.
        if (SpendToken(purchase)) return AnswerPending(true);
    }
    ContinuePending();
}

void AdManager::ContinuePending() { Services::Get().ads.ShowRewarded(WhileAlive(*this, &AdManager::RewardCallback)); }

void AdManager::RewardCallback(bool completed) {
    AnswerPending(completed);
    ResumeMusic();
}

void AdManager::AnswerPending(bool success) {
    // The slot is emptied before the call, so a handler may ask for another ad from inside without
    // losing the new request.
    if (const RewardHandler answer = std::exchange(pendingRewardCallback, {})) Log::Guarded([&] { answer(success); });
}

void AdManager::ShowPopup(const Ref<SceneObject>& popup) {
    if (overlay) overlay->SetActive(true);
    if (popup) popup->SetActive(true);
}

void AdManager::ShowInterstitial(const std::function<void()>& onComplete) {
    Services& services = Services::Get();
    PauseMusic();
    // The order of these tests matters: a request counts even when the device is offline or no ad
    // is available.
    if (initialized && CountInterstitialRequest() && services.device.IsReachable() &&
        services.ads.IsInterstitialAvailable()) {
        services.ads.ShowInterstitial(WhileAlive(*this, &AdManager::OnInterstitialClosed));
        AnalyticsManager::Instance().LogRequestAd("interstitial-gameplay");
    } else {
        ResumeMusic();
    }
    if (onComplete) onComplete();
}

bool AdManager::CountInterstitialRequest() {
    ResetDailyInterstitial();
    Platform::Preferences& preferences = Services::Get().preferences;
    const int earlier = std::max(preferences.GetInt(kPrefInterstitialCountKey), 0);
    preferences.SetInt(kPrefInterstitialCountKey, Core::SaturatingAdd(earlier, 1));
    preferences.Save();
    // With a threshold of 3, the first three requests of a day show nothing; the fourth, with 3
    // earlier ones, qualifies, and then the seventh. A threshold of 0 turns interstitials off and
    // avoids dividing by zero.
    return earlier > 0 && interstitialModThreshold > 0 && earlier % interstitialModThreshold == 0;
}

void AdManager::ResetDailyInterstitial() {
    Platform::Preferences& preferences = Services::Get().preferences;
    const std::string today = Platform::Calendar::Format(Services::Get().calendar.Now(), "%Y%m%d");
    if (preferences.GetString(kPrefInterstitialDateKey) == today) return;
    preferences.SetString(kPrefInterstitialDateKey, today);
    preferences.SetInt(kPrefInterstitialCountKey, 0);
    preferences.Save();
}

void AdManager::OnInterstitialClosed() { ResumeMusic(); }

void AdManager::ShowGameplayBannerAds() {
    Services::Get().ads.ShowBanner();
    AnalyticsManager::Instance().LogRequestAd("banner-gameplay");
}

void AdManager::HideGameplayBannerAds() { Services::Get().ads.HideBanner(); }

}  // namespace Brindlecove::Managers
