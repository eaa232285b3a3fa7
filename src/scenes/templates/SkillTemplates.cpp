/*
 * Pairs the name of each pooled skill object with the function that builds it; the builders come
 * from SkillObjects, and only the buff carrier is built on the spot.
 */
#include "gameplay/skills/SetBuffDebuff.h"
#include "scenes/templates/Templates.h"
#include "scenes/templates/skills/SkillObjects.h"

namespace Brindlecove::Scenes {

PoolList SkillTemplates() {
    using namespace SkillObjects;
    // An entry without a second value keeps the default of ObjectPoolItem; the others set their
    // own.
    return {
        {{"SetBuffDebuff", [](SceneObject& object) { object.Add<Gameplay::SetBuffDebuff>(); }}, 8},
        {{"MonkeyGourd", BuildGourd}},
        {{"MonkeyClone", BuildClone}, 3},
        {{"IronMaul", BuildMaul}},
        {{"Axe", BuildAxe}},
        {{"Dagger", BuildDagger}},
        {{"RoosterSkill", BuildFeatherRain}, 2},
        {{"FrostBall", BuildFrost}},
        {{"ExplosionFire", BuildFireBurst}},
        {{"FireField", BuildFireField}, 2},
        {{"LunarBlessingEffect", BuildBlessing}},
        {{"PoisonDart", BuildMist}},
        {{"PoisonDebuff", BuildPoison}, 4},
        {{"PoisonExplosion", BuildPoisonBlast}, 2},
        {{"PoisonExplosionSpecial", BuildVenomBurst}},
        {{"VenomMark", BuildVenomMark}, 4},
    };
}

}  // namespace Brindlecove::Scenes
