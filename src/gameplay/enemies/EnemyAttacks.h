#pragma once

#include <string>

#include "gameplay/enemies/Enemy.h"

namespace Brindlecove::Gameplay {

/// An enemy's way of attacking, called each time that its timer is full.
class IAttackEnemy : public Component {
public:
    virtual void Attack() = 0;
    void SetEnemy(Enemy& owner) { enemy = owner; }

protected:
    Ref<Enemy> enemy;
};

class AttackManagerEnemy {};

/// A blow that never misses its target.
class EnemyBasicAttack : public IAttackEnemy {
public:
    void Attack() override;
};

/// A shot lobbed at where the target stands.
class EnemyRangAttack : public IAttackEnemy {
public:
    Ref<SceneObject> attackPoint;
    std::string bulletName;

    void Attack() override;
};

}  // namespace Brindlecove::Gameplay
