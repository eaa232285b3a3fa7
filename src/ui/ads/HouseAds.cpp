/*
 * Presents full-screen ads and banners from the game's own spots, and is plugged into the ads
 * service while enabled. Both kinds of full-screen ad go through Open and end in Finish, which
 * hides the screen and answers the caller once. A rewarded video also runs a countdown routine
 * that finishes it.
 */
#include "ui/ads/HouseAds.h"

#include "platform/Services.h"

namespace Brindlecove::UI {
namespace {

// Turn 4 of 3 spots shows index 1. With no spots the loop does not run, so nothing is divided by
// zero.
void ShowInTurn(const std::vector<Ref<SceneObject>>& spots, std::size_t turn) {
    for (std::size_t i = 0; i < spots.size(); ++i) spots[i]->SetActive(i == turn % spots.size());
}

}  // namespace

void HouseAds::OnEnabled() { Platform::Services::Get().ads.Plug(this); }

void HouseAds::OnDisabled() { Platform::Services::Get().ads.Plug(nullptr); }

void HouseAds::ShowRewarded(std::function<void(bool)> done) {
    Open(true, std::move(done));
    // Started after Open, whose Close stops whatever video is running.
    video = Start(PlayVideo());
}

void HouseAds::ShowInterstitial(std::function<void()> closed) {
    Open(false, [closed = std::move(closed)](bool) { closed(); });
}

void HouseAds::SetBannerVisible(bool visible) {
    if (visible) ShowInTurn(bannerSpots, bannersShown++);
    banner->SetActive(visible);
}

void HouseAds::Open(bool rewarded, std::function<void(bool)> done) {
    // An ad that is still up owes its caller an answer.
    Close();
    onFinished = std::move(done);
    ShowInTurn(spots, spotsShown++);
    countdown->SetActive(rewarded);
    continueButton->SetActive(!rewarded);
    screen->SetActive(true);
}

Routine HouseAds::PlayVideo() {
    // Counts real time, so the video goes on while the game's own time stands still.
    for (float watched = 0; watched < kVideoSeconds; watched += Time().realDelta) {
        countdownBar->fill = watched / kVideoSeconds;
        countdownText->SetText(fmt::format("Reward in {:.0f}", std::ceil(kVideoSeconds - watched)));
        co_await NextFrame();
    }
    Finish(true);
}

void HouseAds::Finish(bool completed) {
    video.Stop();
    screen->SetActive(false);
    // Emptied before the call, so that done may open the next ad and a second Finish answers
    // nobody.
    if (const auto done = std::exchange(onFinished, {})) done(completed);
}

}  // namespace Brindlecove::UI
