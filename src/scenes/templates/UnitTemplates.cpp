/*
 * Builds the hero and the buddies from their config entries by one shared path. BuildUnit adds the
 * unit, its body, collider, movement and skill, and Arm then adds the attack, which needs the rig
 * that BuildUnit has made. Animation events pass through a relay to the unit's Attack and
 * ActivateSkill. The hero is built straight into an object, while the buddies become pool entries
 * with touch and a content slot added.
 */
#include "data/AudioAssets.h"
#include "data/Config.h"
#include "engine/physics/Collider.h"
#include "gameplay/attacks/UnitAttacks.h"
#include "gameplay/effects/CallEventAnimation.h"
#include "gameplay/run/ContentSlot.h"
#include "gameplay/run/MarchingLane.h"
#include "gameplay/units/ControlSpeedPlayer.h"
#include "scenes/templates/FighterParts.h"
#include "scenes/templates/UnitSkills.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;

namespace {

template <class Attack>
void Arm(Players& unit, SpawnableObject launched = SpawnableObject::None) {
    auto& attack = unit.Object().Add<Attack>();
    attack.spawnableObject = launched;
    attack.shootPoint = unit.rig->Part("Muzzle");
}

/// The names of the three parts of a rig that change their looks.
struct Outfit {
    // Bare pointers, so pass literals or strings that outlive the build.
    const char *weapon, *hat, *armor;
};

Players& BuildUnit(SceneObject& object, const std::string& name, Outfit outfit) {
    // The name must be among the config's characters, since the result is dereferenced at once.
    const Data::CharacterDataSO& data = *Data::FindCharacter(Data::Config::Get().characters, name);
    auto& unit = object.Add<Players>();
    unit.characterStats = data.characterStats;
    unit.attackSfx = Data::Sfx("attack-" + name);
    unit.skillSfx = Data::Sfx("skill-" + name);

    // Embody fills unit.rig, so nothing before this line may touch the rig.
    SceneObject& stand = Embody(unit, data.rig, {1.3f, 2.3f});
    if (!unit.IsHero()) object.Add<MarchingLane>().stand = stand;
    Rig& rig = *unit.rig;
    rig.Group().sortingOrder = MarchingLane::kMiddleOrder;
    unit.animator = rig.BodyAnimator();
    unit.weaponAnimator = rig.PartAnimator();
    unit.weaponSpriteRenderer = rig.Part(outfit.weapon).Get<SpriteRenderer>();
    unit.hatSpriteRenderer = rig.Part(outfit.hat).Get<SpriteRenderer>();
    unit.armorSpriteRenderer = rig.Part(outfit.armor).Get<SpriteRenderer>();
    unit.blockerPos = Marker(object, "Blocker", {1, 0});

    // Taller than any walker, so that none steps over it. A buddy lets the foe come close, within reach of the rear.
    const float front = unit.IsHero() ? kHeroFront : 0.6f, back = -0.65f;
    object.SetLayer(Layer::Player);
    // The hero spans -0.65 to 0.95, 1.6 wide and centred at 0.15; a buddy spans -0.65 to 0.6, 1.25
    // wide and centred at -0.025. Half the height as offset puts the feet at 0.
    object.Add<BoxCollider>(Vec2{front - back, 2.4f}, Vec2{(front + back) / 2, 1.2f}).friction = 0;
    object.Add<PlayerMovable>();
    object.Add<ControlSpeedPlayer>();

    auto& relay = object.Add<CallEventAnimation>();
    relay.On("Attack").Subscribe(unit, &Players::Attack);
    relay.On("ActivateSkill").Subscribe(unit, &Players::ActivateSkill);
    AddSkill(object, name, rig);
    return unit;
}

template <class Attack>
Systems::ObjectPoolItem Buddy(std::string name, SpawnableObject launched = SpawnableObject::None) {
    return {{name, [=](SceneObject& object) {
                 Arm<Attack>(BuildUnit(object, name, {"Weapon", "Hat", "Armor"}), launched);
                 // BuildUnit has to run first, because it adds the collider that is fetched here.
                 object.Get<Collider>()->Touchable();
                 object.Add<ContentSlot>();
             }}};
}

}  // namespace

// The hero's rig has its own part names, and his attack is given no launched object.
void BuildMonkey(SceneObject& object) { Arm<MonkeyAttack>(BuildUnit(object, "Monkey", {"Rod", "Crown", "Body"})); }

PoolList BuddyTemplates() {
    return {Buddy<PigAttack>("Pig", SpawnableObject::Slash),
            Buddy<OxAttack>("Ox", SpawnableObject::Slash),
            Buddy<RoosterAttack>("Rooster"),
            Buddy<RatAttack>("Rat"),
            Buddy<DragonAttack>("Dragon", SpawnableObject::DragonBullet),
            Buddy<SnakeAttack>("Snake", SpawnableObject::SnakeBullet),
            Buddy<RabbitAttack>("Rabbit"),
            Buddy<DogAttack>("Dog")};
}

}  // namespace Brindlecove::Scenes
