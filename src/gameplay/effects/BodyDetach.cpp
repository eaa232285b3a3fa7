#include "gameplay/effects/BodyDetach.h"

#include <algorithm>
#include <array>

#include "engine/physics/Physics.h"
#include "gameplay/run/BattleLayers.h"

namespace Brindlecove::Gameplay {
namespace {

// The ground holds a piece as Box2D holds the solid bodies about it, by the same settings, so that the two land alike:
// a corner within both skins of its top is touching, one sunk deeper than the slop is lifted by a fifth of the depth
// each round, and a piece that lands slower than the bounce speed does not bounce.
constexpr float kReach = 2 * Box2D::kPolygonRadius, kSlop = Box2D::kLinearSlop, kLift = Box2D::kBaumgarte,
                kMostLift = Box2D::kMaxLinearCorrection, kBounceSpeed = Box2D::kRestitutionThreshold;
constexpr int kPushRounds = Box2D::kVelocityIterations, kLiftRounds = Box2D::kPositionIterations;

}  // namespace

/// A piece in the middle of a step: where it is, how far it has turned since the step began, and its corners.
class BodyDetach::Square {
public:
    Square(const SceneObject& object, float size) : position(object.Position()) {
        const Affine& pose = object.ToWorld();
        across = pose.x * size / 2.f;
        up = pose.y * size / 2.f;
    }

    float Turned() const { return turned; }
    void Turn(float radians) {
        turned += radians;
        across = Rotated(across, radians);
        up = Rotated(up, radians);
    }

    /// The height of its lowest corner.
    float Bottom() const { return position.y - std::abs(across.y) - std::abs(up.y); }
    /// The two corners nearest the ground, from its centre.
    std::array<Vec2, 2> Lowest() const {
        std::array<Vec2, 4> corners{-across - up, across - up, across + up, up - across};
        std::ranges::partial_sort(corners, corners.begin() + 2, {}, &Vec2::y);
        return {corners[0], corners[1]};
    }

    Vec2 position;

private:
    static Vec2 Rotated(Vec2 v, float radians) {
        const float cos = std::cos(radians), sin = std::sin(radians);
        return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
    }

    Vec2 across, up;
    float turned = 0;
};

void BodyDetach::SetSprite(const SpriteRenderer& source, bool instantDestroy) {
    if (instantDestroy) return Object().SetActive(false);

    spriteRenderer->SetAlpha(1);
    spriteRenderer->SetSprite(source.GetSprite());
    spriteRenderer->sortingOrder = source.sortingOrder;
    spriteRenderer->flipX = source.flipX;
    CopyPose(source.Object().ToWorld());
    FindGround();

    velocity = {Random::Range(-forceMax, forceMax), Random::Range(forceMin, 2 * forceMax)};
    const float torque = Random::Range(torqueMin, torqueMax);
    spin = (Random::Chance(0.5f) ? torque : -torque) / inertia;

    Tween::DelayedCall(*this, duration, [this] {
        Tween::Fade(*spriteRenderer, 0, fadeDuration).OnComplete([this] { Object().SetActive(false); });
    });
}

void BodyDetach::OnPhysicsStep() {
    const float step = Time().step;
    velocity += Physics::Get().gravity * gravityScale * step;
    Square square(Object(), size);
    if (overGround && square.Bottom() <= groundY + kReach) Bounce(square);
    square.position += velocity * step;
    square.Turn(spin * step);
    if (overGround && square.Bottom() < groundY + kReach - kSlop) Surface(square);
    Object().SetPosition(square.position);
    Object().SetAngle(Object().Angle() + glm::degrees(square.Turned()));
}

void BodyDetach::CopyPose(const Affine& pose) {
    const bool mirrored = pose.x.x * pose.y.y < pose.x.y * pose.y.x;
    Object().SetAngle(AngleOf(pose.x));
    Object().SetScale({glm::length(pose.x), glm::length(pose.y) * (mirrored ? -1.f : 1.f)});
}

void BodyDetach::FindGround() {
    // From well above, in case a foot has sunk into the ground.
    const Vec2 above = Object().Position() + Vec2{0, 5};
    const auto ground = Physics::Get().Raycast(above, {0, -1}, 100, MaskOf(Layer::Ground));
    overGround = ground.has_value();
    if (ground) groundY = ground->point.y;
}

void BodyDetach::Bounce(const Square& square) {
    // Each touching corner is pushed up, never pulled down, and rubbed sideways no harder than friction allows. Doing
    // all of it a few times over settles the corners with each other.
    struct Touch {
        Vec2 arm;
        float pushMass, rubMass, rebound, pushed = 0, rubbed = 0;
    };
    std::array<Touch, 2> touches{};
    std::size_t count = 0;
    for (const Vec2 arm : square.Lowest()) {
        if (square.position.y + arm.y - groundY > kReach) continue;
        const float closing = velocity.y + spin * arm.x;
        touches[count++] = {.arm = arm,
                            .pushMass = 1 / (1 + arm.x * arm.x / inertia),
                            .rubMass = 1 / (1 + arm.y * arm.y / inertia),
                            .rebound = closing < -kBounceSpeed ? -bounciness * closing : 0};
    }
    for (int round = 0; round < kPushRounds; ++round) {
        for (std::size_t i = 0; i < count; ++i) {
            Touch& touch = touches[i];
            const float grip = friction * touch.pushed;
            const float rub = std::clamp(touch.rubbed - (velocity.x - spin * touch.arm.y) * touch.rubMass, -grip, grip);
            velocity.x += rub - touch.rubbed;
            spin -= touch.arm.y * (rub - touch.rubbed) / inertia;
            touch.rubbed = rub;

            const float closing = velocity.y + spin * touch.arm.x;
            const float push = std::max(touch.pushed - (closing - touch.rebound) * touch.pushMass, 0.f);
            velocity.y += push - touch.pushed;
            spin += touch.arm.x * (push - touch.pushed) / inertia;
            touch.pushed = push;
        }
    }
}

void BodyDetach::Surface(Square& square) const {
    for (int round = 0; round < kLiftRounds; ++round) {
        for (const Vec2 arm : square.Lowest()) {
            const float depth = groundY + kReach - (square.position.y + arm.y);
            const float lift = std::clamp(kLift * (depth - kSlop), 0.f, kMostLift) / (1 + arm.x * arm.x / inertia);
            square.position.y += lift;
            if (lift > 0) square.Turn(arm.x * lift / inertia);
        }
    }
}

}  // namespace Brindlecove::Gameplay
