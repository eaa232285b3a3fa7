/*
 * Builds the landscape behind a run as a stack of planes that follow the camera to different
 * degrees. No sprite is chosen here: each renderer is stored with a function that picks its
 * picture from the StageData, and the PropsLevelEnvironment holds these pairs. Its OnDressed event
 * hands a stage to the subscribers, which then tint the props and change the weather. Landscape is
 * only a helper for building; the components it refers to live on the scene object and remain
 * after it is gone.
 */
#include "scenes/gameplay/Scenery.h"

#include "engine/particles/ParticleSystem.h"
#include "gameplay/run/BackgroundParallax.h"
#include "gameplay/run/BattleLayers.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;
using Data::StageData;

namespace {

using Picture = std::function<Sprite(const StageData&)>;

// These three rely on the order of backgroundSprite: sky, sun, cloud. A stage needs at least three
// entries there.
Sprite Sky(const StageData& stage) { return stage.backgroundSprite[0]; }
Sprite Sun(const StageData& stage) { return stage.backgroundSprite[1]; }
Sprite Cloud(const StageData& stage) { return stage.backgroundSprite[2]; }

struct Prop {
    // Takes a function such as Sky or a pointer to a member such as &StageData::fogSprite, since
    // std::function can call both with a stage.
    Picture picture;
    Vec2 position;
    /// Below 0 it is mirrored.
    float scale = 1;
};

/// Paints from the back to the front: whatever is added later covers what is there.
class Landscape {
public:
    explicit Landscape(SceneObject& root)
        : root(root), wardrobe(root.Add<PropsLevelEnvironment>()), parallax(root.Add<BackgroundParallax>()) {}

    /// A plane that goes along with the camera by `factor`.
    SceneObject& Plane(std::string name, float factor) {
        SceneObject& plane = root.AddChild(std::move(name));
        plane.SetLocalPosition({0, kGroundY});
        // The two lists run in parallel, a plane and its factor sharing an index, so always add to
        // both. When the camera moves 10 units, a plane with 0.9 goes 9 and seems to slip back by
        // 1; with 0 it stays put in the world.
        parallax.backgrounds.push_back(plane);
        parallax.parallaxFactors.push_back(factor);
        return plane;
    }

    SpriteRenderer& Put(SceneObject& plane, const Prop& prop) {
        SceneObject& object = plane.AddChild("Picture");
        object.SetLocalPosition(prop.position);
        // The sign of the scale only means mirroring, which flipX does below. A scale of -0.6
        // becomes a size of 0.6, flipped.
        object.SetScale(std::abs(prop.scale));
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.flipX = prop.scale < 0;
        renderer.sortingLayer = Sorting::Scenery;
        // The number of pieces so far serves as the order, so it must be read before the new piece
        // is added. The first gets 0, the next 1, and each covers those before it, across all
        // planes.
        renderer.sortingOrder = static_cast<int>(wardrobe.pieces.size());
        wardrobe.pieces.push_back({renderer, prop.picture});
        return renderer;
    }

    /// One picture, side by side with itself for ever.
    void Band(std::string name, float factor, Picture picture) {
        Put(Plane(std::move(name), factor), {std::move(picture)}).tiled = true;
    }

    /// Things that come round again every `span` units.
    SceneObject& Row(std::string name, float factor, float span, float wind, const std::vector<Prop>& props) {
        SceneObject& plane = Plane(std::move(name), factor);
        // Props should lie within one span of each other, or neighbouring rounds overlap. The
        // groves reach from -4.2 to 76, which is 80.2 of their 90 units.
        plane.Add<SceneryLoop>(span, wind);
        for (const Prop& prop : props) Put(plane, prop);
        return plane;
    }

    SceneObject& root;
    PropsLevelEnvironment& wardrobe;
    BackgroundParallax& parallax;
};

/// Props have one colouring, so they are tinted to the hour of each palette.
void Light(Landscape& land, SceneObject& row) {
    // Indexed by the stage's palette, from 0 to 3. The lookup uses at(), so a palette beyond that
    // throws instead of reading past the end.
    static constexpr std::array kHours{kWhite, Rgb(0xffeeea), Rgb(0xffe2c4), Rgb(0x8f98cf)};
    land.wardrobe.OnDressed.Subscribe(row, [&row](const StageData& stage) {
        // Where the others have a golden afternoon, the snow has a storm.
        const Color light = stage.scenery == "snow" && stage.palette == 2 ? Rgb(0xdde4ee) : kHours.at(stage.palette);
        for (const auto& prop : row.GetAllBelow<SpriteRenderer>()) prop->color = light;
    });
}

// Starts from drifting petals and changes only what differs, so whatever a branch leaves alone,
// such as lifetime and spin, is common to all weathers. The order of the branches decides: snow
// and volcano come before palette 3 and keep their own weather in it, while bamboo with palette 3
// gets fireflies instead of leaves.
ParticleSystem::Settings WeatherOf(const StageData& stage) {
    ParticleSystem::Settings air{.sprite = "fx/petal", .looping = true, .burst = 12, .rate = 2, .box = {34, 15}};
    air.lifetime = {5, 8};
    air.speed = {0.6f, 1.3f};
    air.direction = {205, 245};
    air.size = {0.2f, 0.34f};
    air.angle = {0, 360};
    air.spin = {-110, 110};
    air.fadeIn = air.fadeOut = 0.2f;
    air.leaveBehind = true;

    // The look that embers and fireflies share. It writes straight into the settings being built
    // and leaves the direction to the caller.
    const auto glow = [&air](Color color, Color otherColor) {
        air.sprite = "fx/glow";
        air.additive = true;
        air.size = {0.3f, 0.6f};
        air.color = color;
        air.otherColor = otherColor;
        air.rate = 4;
    };
    if (stage.scenery == "snow") {
        air.sprite = "fx/snowflake";
        air.direction = {235, 262};
        air.rate = 6;
    } else if (stage.scenery == "volcano") {
        glow(Rgb(0xff7a2a), Rgb(0xffc83d));
        air.direction = {80, 125};
    } else if (stage.palette == 3) {
        glow(Rgb(0xd8ff6a), Rgb(0xfff1a0));
        air.direction = {0, 360};
        air.speed = {0.15f, 0.5f};
    } else if (stage.scenery == "bamboo") {
        air.color = Rgb(0x70e060);
        air.otherColor = Rgb(0xb0ff70);
    }
    return air;
}

/// Petals, leaves, fireflies, snow or embers.
void AddWeather(Landscape& land) {
    // A factor of 1 keeps the weather with the camera, so it does not fall behind during the run.
    SceneObject& air = land.Plane("Weather", 1);
    air.Translate({6, 8});
    // Left with default settings until a stage is dressed. It does not go through Put, so it needs
    // a sorting layer of its own.
    auto& weather = air.Add<ParticleSystem>(ParticleSystem::Settings{});
    weather.sortingLayer = Sorting::Shadows;
    land.wardrobe.OnDressed.Subscribe(weather, [&weather](const StageData& stage) {
        // Particles of the previous stage are cleared first, or its petals would still drift about
        // in the next one's snow.
        weather.StopAndClear();
        weather.settings = WeatherOf(stage);
        weather.Play();
    });
}

}  // namespace

PropsLevelEnvironment& AddScenery(SceneObject& root) {
    Landscape land(root.AddChild("Scenery"));

    SceneObject& heavens = land.Plane("Sky", 1);
    // Put has set a scale of 1; this replaces it to stretch the sky to 60 times its width.
    land.Put(heavens, {Sky}).Object().SetScale({60, 1.2f});
    land.Put(heavens, {Sun, {3.6f, 11}});
    land.Row("High clouds", 0.97f, 32, -0.08f,
             {{Cloud, {-1, 12.6f}, 0.5f}, {Cloud, {8, 13.6f}, -0.6f}, {Cloud, {19, 12.2f}, 0.55f}});
    land.Row("Low clouds", 0.94f, 36, -0.2f,
             {{Cloud, {-6, 11}, 0.85f}, {Cloud, {4.5f, 9.3f}, 0.7f}, {Cloud, {16, 10.4f}, -1}});

    // From here the factors fall from 0.9 to 0 as the planes come nearer, and the calls run from
    // back to front. A new range has to be inserted at its proper depth, since the order of the
    // calls decides what covers what.
    land.Band("Far range", 0.9f, &StageData::newBg1);
    land.Band("Middle range", 0.75f, &StageData::newBg2);
    land.Band("Fog", 0.65f, &StageData::fogSprite);
    land.Band("Near range", 0.45f, &StageData::newBg3);
    land.Band("Path", 0, &StageData::groundSprite);

    // Both rows repeat in step with the camps, and leave the ground before each clear for the siege.
    Light(land, land.Row("Groves", 0, 90, 0,
                         {{&StageData::largeProps, {-4.2f, 1.05f}},
                          {&StageData::hugeRocks, {9.2f, 1.05f}, 0.9f},
                          {&StageData::largeProps, {14.5f, 1.1f}, -0.85f},
                          {&StageData::largeProps, {33, 1}, 1.1f},
                          {&StageData::largeProps, {36.5f, 1.1f}, -0.75f},
                          {&StageData::hugeRocks, {44, 1}, -1},
                          {&StageData::largeProps, {47, 1.1f}, -0.95f},
                          {&StageData::hugeRocks, {63, 1.05f}, 0.8f},
                          {&StageData::largeProps, {71, 1.05f}, 0.9f},
                          {&StageData::tallRocks, {76, 1.05f}, 1.1f}}));
    // Added after the groves, so it stands in front of them. Repeating every 60 units against
    // their 90, the two rows together come round again only after 180.
    Light(land, land.Row("Wayside", 0, 60, 0,
                         {{&StageData::mediumProps, {4.4f, 0.9f}, 0.9f},
                          {&StageData::smallProps, {8.2f, 0.85f}, -0.9f},
                          {&StageData::bigRocks, {13, 0.85f}, 0.9f},
                          {&StageData::smallProps, {17.2f, 0.85f}, 0.8f},
                          {&StageData::bigRocks, {31.8f, 0.85f}, -0.75f},
                          {&StageData::mediumProps, {39.5f, 0.9f}},
                          {&StageData::smallProps, {41, 0.8f}, 0.7f},
                          {&StageData::tallRocks, {45.8f, 0.9f}, -0.8f}}));
    AddWeather(land);
    // The component belongs to the scenery's object, so the reference outlives the local
    // landscape.
    return land.wardrobe;
}

}  // namespace Brindlecove::Scenes
