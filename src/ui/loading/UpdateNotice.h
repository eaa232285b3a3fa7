#pragma once

#include "engine/Engine.h"
#include "managers/AnalyticsManager.h"

namespace Brindlecove::UI {

/// The popup that asks for a newer version. Its button is only offered when there is a store page for it to open;
/// otherwise a line of advice stands in its place.
class UpdateNotice : public Component {
public:
    Ref<Managers::AnalyticsManager> analytics;
    Ref<SceneObject> button, advice;

    void OnLateFrame() override {
        const bool hasStore = !analytics->androidStoreURL.empty();
        button->SetActive(hasStore);
        advice->SetActive(!hasStore);
    }
};

}  // namespace Brindlecove::UI
