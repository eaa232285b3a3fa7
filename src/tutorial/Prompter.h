#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::Tutorial {

struct TutorialContent;
class TutorialManager;

/// Puts the current step on the screen, and is why no step can trap the player. Every frame it looks at what lies under
/// the tutorial's panel: it shows the step only while a finger could reach its control, stands aside for as long as a
/// popup is in the way, and passes over a step whose control is out of use or does not turn up.
class Prompter : public Component {
public:
    Ref<TutorialManager> manager;
    /// The whole panel, which keeps touches from the game, and its darkness.
    Ref<FadeGroup> panel, darkness;
    /// The Monkey King in person, for a step with no control, and the mark under the hand then.
    Ref<SceneObject> narrator, next;
    /// The small bubble that keeps near a control.
    Ref<SceneObject> hint;
    Ref<Label> narratorText, hintText;
    /// What is on a canvas of this order or above is a popup.
    int popupOrder = 0;

    /// Takes the last step off the screen, and starts looking out for this one's control.
    void Begin(const TutorialContent& newStep);
    void End();
    /// The control that is lit, if the tap is meant for it.
    Button* ControlToPress() const;

    void OnLateFrame() override;

private:
    enum class View { Clear, Covered, Missing, OutOfUse };

    View Look();
    void Show();
    void Hide();
    void PointAtTarget();

    const TutorialContent* step = nullptr;
    Ref<Button> target;
    /// For how many seconds the view has been the same.
    View view = View::Missing;
    float steadyFor = 0;
};

}  // namespace Brindlecove::Tutorial
