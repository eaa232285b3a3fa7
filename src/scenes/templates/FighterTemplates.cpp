/*
 * Gives a fighter its health and visible body, and joins the four fighter lists into one for the
 * pool.
 */
#include "gameplay/effects/GroundShadow.h"
#include "scenes/templates/FighterParts.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;

// The side is copied into the health here, so it must already be set on the fighter.
SceneObject& Embody(Fighter& fighter, const std::string& rig, Vec2 size) {
    SceneObject& object = fighter.Object();
    object.DrawBetweenSteps();
    auto& health = object.Add<HitableObject>();
    health.side = fighter.side;
    health.healthBarOffset = {0, size.y + 0.3f};

    SceneObject& stand = object.AddChild("Stand");
    SceneObject& shadow = stand.AddChild("Shadow");
    shadow.Add<SpriteRenderer>("fx/shadow").sortingLayer = Sorting::Shadows;
    shadow.Add<GroundShadow>(object, size.x * 0.85f);

    // Figure and shadow share the stand, so moving it shifts both while the root stays put.
    fighter.rig = AddRig(stand.AddChild("Figure"), rig);
    fighter.rig->Group().sortingLayer = Sorting::Figures;
    return stand;
}

PoolList FighterTemplates() {
    PoolList all;
    for (const PoolList& list : {BuddyTemplates(), EnemyTemplates(), ShotTemplates(), AftermathTemplates()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace Brindlecove::Scenes
