#pragma once

#include "engine/ui/Label.h"
#include "managers/ShopManager.h"

namespace Brindlecove::UI {

/// The button of a daily card. Each day it gives once for nothing and a few times more for an ad, and its face says
/// which comes next. It can still be pressed when all is claimed, since midnight may have passed.
class DailyClaim : public Component {
public:
    /// Where the shop's books count one currency's claims, and what its ads are reported as.
    struct Terms {
        using Books = Managers::ShopManager;

        bool (Books::*hasFree)();
        void (Books::*useFree)();
        int (Books::*adsLeft)();
        bool (Books::*useAd)();
        int adLimit;
        const char *requestAdType, *completeAdType;
    };
    static const Terms kGems, kEnergy;

    explicit DailyClaim(const Terms& terms) : terms(terms) {}

    /// A claim has been used up, and its reward is due.
    Event<> OnClaimed;

    Ref<Label> freeCounterLabel;
    Ref<SceneObject> freeGO, adsGO, claimedGO;

    bool IsAvailable() const { return HasFree() || AdsLeft() > 0; }
    /// Takes the free claim if it is left, or else asks for an ad.
    void Claim();
    void TryAd(bool success);
    void RefreshUI();

private:
    bool HasFree() const { return std::invoke(terms.hasFree, Terms::Books::Instance()); }
    int AdsLeft() const { return std::invoke(terms.adsLeft, Terms::Books::Instance()); }

    const Terms& terms;
};

}  // namespace Brindlecove::UI
