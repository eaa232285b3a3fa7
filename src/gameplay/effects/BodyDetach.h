#pragma once

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// A piece of a fallen figure. It is flung up, tumbles on the ground and fades.
class BodyDetach : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<RigidBody> rb;
    float forceMin = 1, forceMax = 3, torqueMin = 1, torqueMax = 3;
    /// Real seconds before it fades, and the length of the fade.
    float duration = 2, fadeDuration = 1;

    /// Takes on the looks and the pose of a figure's part.
    void SetSprite(const SpriteRenderer& source, bool instantDestroy);

private:
    void CopyPose(const Affine& pose);
};

}  // namespace Brindlecove::Gameplay
