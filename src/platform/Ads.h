#pragma once

#include <functional>

#include "platform/Mailbox.h"

namespace Brindlecove::Platform {

/// What puts ads on the screen.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    /// `done` is called once: with true when the video was watched to its end, with false when it was left early.
    virtual void ShowRewarded(std::function<void(bool completed)> done) = 0;
    virtual void ShowInterstitial(std::function<void()> closed) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

/// The advertising service. It has ads to show while a presenter is plugged in.
class Ads {
public:
    explicit Ads(Mailbox& mailbox) : mailbox(mailbox) {}

    /// The presenter is not owned: it plugs in null before it goes.
    void Plug(AdPresenter* value) { presenter = value; }

    void Initialize(std::function<void()> done) { mailbox.Post(std::move(done)); }
    bool IsRewardedAvailable() const { return presenter != nullptr; }
    bool IsInterstitialAvailable() const { return presenter != nullptr; }

    void ShowRewarded(std::function<void(bool completed)> done);
    void ShowInterstitial(std::function<void()> closed);
    void ShowBanner();
    void HideBanner();

private:
    Mailbox& mailbox;
    AdPresenter* presenter = nullptr;
};

}  // namespace Brindlecove::Platform
