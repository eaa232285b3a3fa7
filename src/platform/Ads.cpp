/*
 * Hands each ad request to the plugged presenter; without one, a rewarded request is answered
 * false and an interstitial counts as closed, both through the mailbox, while banner calls do
 * nothing.
 */
#include "platform/Ads.h"

namespace Brindlecove::Platform {

void Ads::ShowRewarded(std::function<void(bool)> done) {
    if (presenter) return presenter->ShowRewarded(std::move(done));
    mailbox.Post([done = std::move(done)] { done(false); });
}

void Ads::ShowInterstitial(std::function<void()> closed) {
    if (presenter) return presenter->ShowInterstitial(std::move(closed));
    mailbox.Post(std::move(closed));
}

void Ads::ShowBanner() {
    if (presenter) presenter->SetBannerVisible(true);
}

void Ads::HideBanner() {
    if (presenter) presenter->SetBannerVisible(false);
}

}  // namespace Brindlecove::Platform
