#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// A piece of a fallen figure. It is flung up, tumbles on the ground and fades.
///
/// A fight leaves a hundred or more of these about at once, each for a second, and all they ever meet is the flat
/// ground. So a piece moves itself, a small square that falls, spins and bounces off the ground's top, and costs the
/// physics nothing.
class BodyDetach : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float forceMin = 1, forceMax = 3, torqueMin = 1, torqueMax = 3;
    /// Real seconds before it fades, and the length of the fade.
    float duration = 2, fadeDuration = 1;

    /// The square that it tumbles as, in its object's units, and how it moves and lands.
    float size = 0.3f, gravityScale = 1, inertia = 0.25f, bounciness = 0, friction = 0.4f;
    Vec2 velocity{};
    /// Radians a second, anticlockwise.
    float spin = 0;

    /// Takes on the looks and the pose of a figure's part.
    void SetSprite(const SpriteRenderer& source, bool instantDestroy);

    void OnPhysicsStep() override;

private:
    class Square;

    void CopyPose(const Affine& pose);
    /// Where the ground's top is under it, if there is ground.
    void FindGround();
    /// Changes its motion as the ground pushes back on the corners that touch it.
    void Bounce(const Square& square);
    /// Lifts the corners that have sunk into the ground back out.
    void Surface(Square& square) const;

    float groundY = 0;
    bool overGround = false;
};

}  // namespace Brindlecove::Gameplay
