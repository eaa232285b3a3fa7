#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

class TutorialProgress;

/// The red dot on a tab, which says that something can be done there. It looks again only when something that it
/// watches has changed, and keeps still until the tutorial has reached its tab.
class NoticeBadge : public Component {
public:
    Ref<SceneObject> noticeMark;

    void OnEnabled() override { Start(Bind()); }
    void OnDisabled() override { SafeSet(false); }

    void Recalc();

protected:
    explicit NoticeBadge(TutorialPhaseType threshold) : threshold(threshold) {}

    /// Listens to whatever can change the answer of `IsDue`.
    virtual void Watch() = 0;
    virtual bool IsDue() const = 0;

    void WatchCurrencies(std::vector<InventoryKey> keys);

private:
    Routine Bind();
    void SafeSet(bool on);

    TutorialPhaseType threshold;
    Ref<TutorialProgress> tutorialManager;
};

}  // namespace Brindlecove::UI
