#pragma once

#include "gameplay/units/Fighter.h"

namespace Brindlecove::Engine {
class Collider;
}
namespace Brindlecove::Data {
struct SfxClipSO;
}

namespace Brindlecove::Gameplay {

class BulletMovement;
class Enemy;

/// Anything that is shot or thrown. It comes harmless out of the pool, is armed by one launch, and goes back after one
/// hit or at the end of its flight.
class Bullet : public Component {
public:
    /// The sound of the gourd's landing.
    const Data::SfxClipSO* sfxSmokeExplosion = nullptr;
    /// Raised by each launch.
    Event<> OnBulletShoot;

    /// Straight, at an angle in degrees.
    void Shoot(float direction, Players& player, Side shooterSide);
    /// Straight and without turning, for exactly that damage.
    void Shoot(Vec2 direction, Players& player, float exactDamage, Side shooterSide);

    // Lobbed at where the target is now. With the target gone, the shot is put back.
    void ShootParabolic(SceneObject* target, Players& player, Side shooterSide, float dividen);
    void ShootParabolicEnemy(SceneObject* target, Enemy& enemy, Side shooterSide);
    /// Hits nothing on its way, and sets the ground under the target alight.
    void ShootParabolicDragon(SceneObject* target, Players& player, Side shooterSide);
    /// The hero's gourd, which lets out three clones where it lands.
    void GourdParabolic(Vec2 targetPoint, Players& player, Side shooterSide);

    void SetPlayer(Players* player);
    Players* GetPlayer() const { return currentPlayer.Get(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnTriggerEnter(SceneObject& other) override;

private:
    /// What its hit turns into.
    enum class Impact { Direct, Slash, Poison };

    void Arm(Blow rolled, Side shooterSide);
    void LobAt(const SceneObject* target, const Fighter& shooter);
    Tween Arc(Vec2 to, float height, float seconds);
    void Hit(HitableObject& struck);
    void LandFire(float flightTime);
    void LandGourd();
    void PutBack();

    Ref<Collider> collider;
    Ref<BulletMovement> bulletMovement;
    Ref<Players> currentPlayer;
    Side side = Side::Player;
    Blow blow;
    Impact impact = Impact::Direct;
};

}  // namespace Brindlecove::Gameplay
