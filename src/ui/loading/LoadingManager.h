#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// Starts the game, behind a bar and a pacing Monkey: wakes the managers, loads the profile, signs in, loads the
/// screens, and then takes the loading scene away. A restart runs it all again.
class LoadingManager : public Component {
public:
    Ref<Image> loadingBar;
    Ref<SceneObject> monkeyRawImage;
    Ref<Animator> monkeyAnimator;
    Ref<Label> percentText, flavorText;
    /// The bar jumps from step to step.
    bool skipLoading = false;

    void OnFirstFrame() override;

private:
    Routine WaitForManagersAndData();
    static void TryGetManagers();
    template <class Manager>
    Routine InitializeDomain(std::optional<float> barAfter);
    Routine LoadAllScenesAndUnloadLoading();

    Routine UpdateLoadingUI(float targetPercent);
    void ShowProgress(float fraction);

    Routine Patrol();
    Routine MoveToX(float x);
};

/// Drifts to the right: the loading screen's clouds.
class MovementMonkey : public Component {
public:
    float speed = 1;

    void OnFrame() override { Object().SetLocalPosition(Object().LocalPosition() + Vec2{speed * Time().delta, 0}); }
};

}  // namespace Brindlecove::UI
