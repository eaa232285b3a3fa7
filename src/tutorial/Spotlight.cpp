/*
 * Fits an object each frame around all that is visibly drawn in its target, found by walking down
 * through the children.
 */
#include "tutorial/Spotlight.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brindlecove::Tutorial {
namespace {

bool IsSeen(const SceneObject& object) {
    if (const auto* image = object.Get<Image>()) return image->GetSprite() && image->Alpha() > 0;
    if (const auto* label = object.Get<Label>()) return !label->Text().empty() && label->Alpha() > 0;
    return false;
}

void Enclose(const SceneObject& object, Rect& drawn) {
    for (const auto& child : object.Children()) {
        // A burst of stars and rings is over in a moment, and the light would swell and shrink with it.
        if (!child->IsActive() || child->Get<ParticleSystem>()) continue;
        if (IsSeen(*child)) {
            const Rect rect = child->WorldRect();
            drawn = {glm::min(drawn.min, rect.min), glm::max(drawn.max, rect.max)};
        }
        // Goes on below an unseen child too, since a bare container may hold visible images. An
        // inactive child has been skipped with all that is under it.
        Enclose(*child, drawn);
    }
}

}  // namespace

Rect Spotlight::DrawnRect(const SceneObject& control) {
    Rect drawn = control.WorldRect();
    Enclose(control, drawn);
    return drawn;
}

void Spotlight::OnLateFrame() {
    if (!target) return Object().SetSize({});
    const Rect lit = DrawnRect(*target);
    Object().SetPosition(lit.Center());
    // The rectangle is in world space and the size in the object's own, hence the inverse. A local
    // 200 by 100 with a margin of 50 gives 300 by 200.
    Object().SetSize((Object().ToWorld().Inverse() * lit).Size() + 2 * margin);
}

}  // namespace Brindlecove::Tutorial
