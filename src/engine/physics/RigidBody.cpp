/*
 * Turns impulses into changes of velocity, which the solver reads at its next step, and registers
 * the body while it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

namespace Brindlecove::Engine {

void RigidBody::AddImpulse(Vec2 impulse) {
    if (!isKinematic) velocity += impulse / mass;
}

void RigidBody::AddAngularImpulse(float impulse) {
    // The quotient is in radians: 0.25 over an inertia of 0.25 adds about 57.3 degrees a second.
    if (!isKinematic && !fixedRotation) angularVelocity += glm::degrees(impulse / inertia);
}

void RigidBody::OnEnabled() {
    Object().DrawBetweenSteps();
    Physics::Get().solver->Add(*this);
}

void RigidBody::OnDisabled() {
    Physics::Get().solver->Remove(*this);
    velocity = {};
    angularVelocity = 0;
}

}  // namespace Brindlecove::Engine
