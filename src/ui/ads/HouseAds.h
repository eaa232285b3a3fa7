#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"
#include "platform/Ads.h"

namespace Brindlecove::UI {

/// The game's own advertising: little spots for the shops of its world, which take turns on a full screen and on a
/// banner. A rewarded video closes by itself when it has been watched; an interstitial waits to be closed.
class HouseAds : public Component, public Platform::AdPresenter {
public:
    static constexpr float kVideoSeconds = 5;

    Ref<SceneObject> screen, banner;
    /// What only a rewarded video shows, and what only an interstitial does.
    Ref<SceneObject> countdown, continueButton;
    Ref<Image> countdownBar;
    Ref<Label> countdownText;
    std::vector<Ref<SceneObject>> spots, bannerSpots;

    void ShowRewarded(std::function<void(bool completed)> done) override;
    void ShowInterstitial(std::function<void()> closed) override;
    void SetBannerVisible(bool visible) override;
    /// Leaves a video early, without its reward.
    void Close() { Finish(false); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Open(bool rewarded, std::function<void(bool)> done);
    Routine PlayVideo();
    void Finish(bool completed);

    std::function<void(bool)> onFinished;
    RoutineHandle video;
    std::size_t spotsShown = 0, bannersShown = 0;
};

}  // namespace Brindlecove::UI
