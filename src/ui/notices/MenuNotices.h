#pragma once

#include "ui/notices/NoticeBadge.h"

namespace Brindlecove::UI {

class DailyFreeGemButton;

/// On the Hero tab while the pouch or a slot can be upgraded.
class HeroMenuNoticeController : public NoticeBadge {
public:
    HeroMenuNoticeController() : NoticeBadge(TutorialPhaseType::UpgradeMonkey) {}

private:
    void Watch() override;
    bool IsDue() const override;
};

/// On the Buddy tab while a buddy who has joined can be levelled up.
class BuddyMenuNoticeController : public NoticeBadge {
public:
    BuddyMenuNoticeController() : NoticeBadge(TutorialPhaseType::UpgradeHero) {}

private:
    void Watch() override;
    bool IsDue() const override;
};

/// On the Boss tab while the player holds a key, once the tutorial's own fight is over.
class GuardianMenuNoticeController : public NoticeBadge {
public:
    GuardianMenuNoticeController() : NoticeBadge(TutorialPhaseType::FinishGuardianMode) {}

private:
    void Watch() override { WatchCurrencies({InventoryKey::BossKey}); }
    bool IsDue() const override;
};

/// On the Shop tab while some of today's gems are unclaimed.
class ShopMenuNoticeController : public NoticeBadge {
public:
    explicit ShopMenuNoticeController(TutorialPhaseType threshold = TutorialPhaseType::NewGuardianMode)
        : NoticeBadge(threshold) {}

private:
    void Watch() override;
    bool IsDue() const override;

    Ref<DailyFreeGemButton> dailyFreeGemButton;
};

/// The same dot inside the shop, on the Gems tab, where it does not wait for the tutorial.
class ShopGemMenuNoticeController : public ShopMenuNoticeController {
public:
    ShopGemMenuNoticeController() : ShopMenuNoticeController(TutorialPhaseType::Start) {}
};

}  // namespace Brindlecove::UI
