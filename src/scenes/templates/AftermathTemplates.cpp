/*
 * Builds the pooled objects that a fight leaves in its wake: pop-out numbers, health bars, thrown
 * body parts and short bursts of particles. AftermathTemplates answers them as a list of names
 * with functions that furnish an empty object; nothing is built until such a function is called.
 * The functions may run long after the list was made, so they hold copies of their settings. One
 * TextCrowd is shared by the numbers and the big bars, which is how the numbers learn what to keep
 * clear of.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/effects/BodyDetach.h"
#include "gameplay/effects/DisableParticleOnFinish.h"
#include "gameplay/effects/HealthBar.h"
#include "gameplay/effects/TextPopOut.h"
#include "scenes/templates/FighterParts.h"
#include "ui/common/Palette.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;

namespace {

// Text may shrink to half its size to fit the room, from 0.6 down to 0.3 for the numbers. Its
// order of 2 puts it above a bar's two strips, which use 0 and 1 when they share a layer.
Label& FieldText(SceneObject& parent, Vec2 room, float size, int sortingLayer) {
    auto& label = parent.AddChild("Text", Place::Sized(room)).Add<Label>();
    label.style = {.size = size, .minSize = size / 2};
    label.outline = Palette::kInk;
    label.sortingLayer = sortingLayer;
    label.sortingOrder = 2;
    return label;
}

Template TextTemplate(std::shared_ptr<TextCrowd> crowd) {
    // The pointer is captured by value, so the crowd lives on after AftermathTemplates has
    // returned.
    return {"TextPopOut", [crowd](SceneObject& object) {
                auto& text = object.Add<TextPopOut>();
                text.textPopOut = FieldText(object, {6, 1}, 0.6f, Sorting::Numbers);
                text.crowd = crowd;
                // It comes to rest above the bars of all but the tallest, and below a camp's.
                text.jumpHeight = 2.2f;
                text.floatDownOffset = 1.95f;
            }};
}

// Makes the backing, then a fill that is slightly smaller all round. Both colours are set here,
// and the bar's component picks one by the side its owner is on.
HealthBar& BuildBar(SceneObject& object, Vec2 size) {
    const auto strip = [&](Sprite sprite, float inset, int order) -> Image& {
        auto& image = object.AddChild("Strip", Place::Sized(size - 2 * inset)).Add<Image>(sprite);
        // The art is measured in its own units, many to one world unit; without this its borders
        // would be huge on a bar of this size.
        image.artScale = 1 / kArtUnitsPerWorldUnit;
        image.sortingLayer = Sorting::Bars;
        image.sortingOrder = order;
        return image;
    };
    strip("ui/bar-back", 0, 0);
    auto& bar = object.Add<HealthBar>();
    // The inset grows with the height. For the small bar it is 0.03 + 0.24 * 0.08 = 0.0492, which
    // leaves a fill of about 1.10 by 0.14; for the big one it is 0.0748.
    bar.healthBar = strip("ui/bar-fill", 0.03f + size.y * 0.08f, 1);
    bar.playerColor = Rgb(0x6fdc5a);
    bar.enemyColor = Rgb(0xf0523c);
    return bar;
}

/// The bar of a camp or a guardian, whose label numbers keep clear of.
Template BigBarTemplate(std::shared_ptr<TextCrowd> crowd) {
    return {"BigHealthBar", [crowd](SceneObject& object) {
                constexpr Vec2 kSize{3.2f, 0.56f};
                // The bar gets a label for the health in figures, on the bars' own layer. The
                // small bar is built without one.
                BuildBar(object, kSize).textHealth = FieldText(object, {3, 0.6f}, 0.44f, Sorting::Bars);
                crowd->KeepClearOf(object, kSize);
            }};
}

// Sets how a part flies and fades, but gives the renderer no sprite, so the part is blank until
// whoever throws it supplies one.
void BuildBodyPart(SceneObject& object) {
    object.DrawBetweenSteps();
    auto& part = object.Add<BodyDetach>();
    part.spriteRenderer = object.Add<SpriteRenderer>();
    part.spriteRenderer->sortingLayer = Sorting::Figures;
    part.gravityScale = 2.5f;
    part.inertia = 0.2f;
    part.bounciness = 0.35f;
    part.forceMin = 4;
    part.forceMax = 4.5f;
    part.duration = 0.6f;
    part.fadeDuration = 0.35f;
}

/// Sprays that go off together, `rise` above the point where they are put; the later ones are drawn on top.
Systems::ObjectPoolItem Burst(std::string name, float seconds, float rise,
                              std::vector<ParticleSystem::Settings> sprays) {
    // Captures by value, so the template keeps its own sprays. `seconds` is not worked out from
    // them and should cover the longest: the level-up arrows are emitted for 0.35 and live 0.55,
    // which makes its 0.9.
    return {{std::move(name), [=](SceneObject& object) {
                 object.Add<DisableParticleOnFinish>(seconds);
                 for (int order = 0; const ParticleSystem::Settings& spray : sprays) {
                     // Each spray has a child of its own, and its place in the list is its sorting
                     // order.
                     auto& particles = Marker(object, "Spray", {0, rise}).Add<ParticleSystem>(spray);
                     particles.sortingLayer = Sorting::Effects;
                     particles.sortingOrder = order++;
                 }
             }}};
}

// Radius, speed and puff size all follow `size`, so one number scales the cloud. At 0.7 the puffs
// start within 0.35, move at 0.7 to 2.1 and measure 0.49 to 0.84. Negative gravity lifts them
// while the drag slows them down.
ParticleSystem::Settings Smoke(int puffs, float size) {
    return {.sprite = "fx/smoke",
            .burst = puffs,
            .radius = size * 0.5f,
            .lifetime = {0.35f, 0.65f},
            .speed = {size, size * 3},
            .radial = true,
            .gravity = -3,
            .drag = 4,
            .size = {size * 0.7f, size * 1.2f},
            .endScale = 0.4f,
            .angle = {0, 360},
            .spin = {-90, 90},
            .otherColor = Palette::kParchment,
            .fadeOut = 0.35f};
}

// Speed and lifetime are upper limits, and the lower ones are half of them: Sparks(5, 9, 0.3)
// gives five sparks at 4.5 to 9 that live 0.15 to 0.3 seconds.
ParticleSystem::Settings Sparks(int count, float speed, float seconds) {
    return {.sprite = "fx/spark",
            .burst = count,
            .lifetime = {seconds / 2, seconds},
            .speed = {speed / 2, speed},
            .drag = 4,
            .size = {0.25f, 0.5f},
            .endScale = 0.3f,
            .otherColor = Palette::kGold};
}

}  // namespace

PoolList AftermathTemplates() {
    // A single flash that swells from 0.7 to 0.7 * 1.8 = 1.26 and is gone in less than half the
    // time of the sparks it goes with.
    const ParticleSystem::Settings impact{
        .sprite = "fx/impact", .burst = 1, .lifetime = 0.14f, .size = 0.7f, .endScale = 1.8f, .angle = {0, 360}};
    const ParticleSystem::Settings beam{.sprite = "fx/level-up",
                                        .burst = 1,
                                        .lifetime = 0.7f,
                                        .size = 4.2f,
                                        .endScale = 1.2f,
                                        .color = WithAlpha(kWhite, 0.55f),
                                        .fadeIn = 0.1f};
    // Two arrows at once and 18 a second for 0.35 seconds make about eight in all.
    const ParticleSystem::Settings arrows{.sprite = "fx/arrow-up",
                                          .duration = 0.35f,
                                          .burst = 2,
                                          .rate = 18,
                                          .box = {1.8f, 0.4f},
                                          .lifetime = 0.55f,
                                          .speed = {4, 7},
                                          .direction = 90,
                                          .size = {0.35f, 0.55f},
                                          .otherColor = Palette::kGold};
    // Shared by all the field's numbers, so that they keep out of each other's way.
    const auto crowd = std::make_shared<TextCrowd>();
    return {
        {TextTemplate(crowd), 8},
        {{"HealthBar",
          [](SceneObject& object) {
              // Wrapped in a function because BuildBar also needs a size, which a template does
              // not pass.
              BuildBar(object, {1.2f, 0.24f});
          }},
         8},
        {BigBarTemplate(crowd)},
        {{"BodyDetach", BuildBodyPart}, 16},
        Burst("HitSpark", 0.3f, 0, {impact, Sparks(5, 9, 0.3f)}),
        Burst("DeathPuff", 0.65f, 0, {Smoke(4, 0.7f)}),
        Burst("SmokeExplosion", 0.65f, 0.5f, {Smoke(12, 1.4f), Sparks(8, 12, 0.6f)}),
        Burst("Levelup", 0.9f, 0.6f, {beam, arrows}),
    };
}

}  // namespace Brindlecove::Scenes
