/*
 * Passes named animation events on to the subscribers kept under the same name, each name keeping
 * the index at which it was first added.
 */
#include "gameplay/effects/CallEventAnimation.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace Brindlecove::Gameplay {

// The reference points into the vector, so use it at once: adding another name later can move the
// entries.
Event<>& CallEventAnimation::On(const std::string& name) {
    const int index = IndexOf(name);
    if (index == std::ssize(animationEvents)) animationEvents.emplace_back(name, Event<>());
    return animationEvents[index].second;
}

void CallEventAnimation::TriggerEventByIndex(int index) const {
    if (index >= 0 && index < std::ssize(animationEvents)) animationEvents[index].second();
}

void CallEventAnimation::OnCreated() {
    for (const Ref<Animator>& animator : Object().GetAllBelow<Animator>())
        animator->OnEvent.Subscribe(*this, [this](const std::string& name) { TriggerEventByIndex(IndexOf(name)); });
}

// An unknown name gives the list's size, which On takes as a cue to add and TriggerEventByIndex
// ignores.
int CallEventAnimation::IndexOf(const std::string& name) const {
    const auto found = std::ranges::find(
        animationEvents, name, [](const auto& entry) -> auto& { return entry.first; });
    return static_cast<int>(found - animationEvents.begin());
}

}  // namespace Brindlecove::Gameplay
