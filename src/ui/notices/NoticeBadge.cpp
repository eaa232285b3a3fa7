#include "ui/notices/NoticeBadge.h"

#include "managers/CurrencyManager.h"
#include "ui/common/TutorialProgress.h"

namespace Brindlecove::UI {

Routine NoticeBadge::Bind() {
    // The map is loaded after the shop and the tutorial, so by then both can be asked.
    co_await Until([] { return std::ranges::count(World::Get().SceneNames(), "UI-Map") > 0; });
    tutorialManager = World::Get().Find<TutorialProgress>(Among::All);
    Watch();
    Recalc();
}

void NoticeBadge::Recalc() {
    if (tutorialManager && tutorialManager->currentPhaseType < threshold) return;
    SafeSet(IsDue());
}

void NoticeBadge::WatchCurrencies(std::vector<InventoryKey> keys) {
    Managers::CurrencyManager::Instance().OnCurrencyChanged.Listen(
        *this, [this, keys = std::move(keys)](InventoryKey changed, int) {
            if (std::ranges::count(keys, changed) > 0) Recalc();
        });
}

void NoticeBadge::SafeSet(bool on) {
    if (noticeMark) noticeMark->SetActive(on);
}

}  // namespace Brindlecove::UI
