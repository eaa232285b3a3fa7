#pragma once

#include <queue>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Scatters a handful of currency icons and gathers them into a counter. They are only for show, and take no touch:
/// the amount was credited before they left.
class FlyingCurrency : public Component {
public:
    /// Missing while the footer's scene is not loaded.
    static inline Ref<FlyingCurrency> Instance;

    Template iconTemplate;
    Ref<SceneObject> uiCanvas;
    int poolSize = 50;

    /// Sends `amount` icons from `startPos`, in canvas units from the middle of the screen.
    void FlyTo(InventoryKey currencyType, Vec2 startPos, const SceneObject& target, int amount);

    void OnCreated() override;

private:
    void InitializePool();
    SceneObject& GetFromPool();
    void ReturnToPool(SceneObject& icon);

    std::queue<Ref<SceneObject>> pool;
};

}  // namespace Brindlecove::UI
