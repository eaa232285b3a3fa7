/*
 * Makes the child objects that show a skill's effects, and replays their motion each time they
 * appear. Pictures and particles get a new child from Point, and AddDrawable sorts them by that
 * child's place among its siblings. Motion is handed to WhenShown, whose Cue runs it on enabling
 * and kills the object's tweens on disabling, so that none runs on into the next showing.
 */
#include "scenes/templates/skills/Stagecraft.h"

namespace Brindlecove::Scenes::Stagecraft {
namespace {

class Cue : public Component {
public:
    explicit Cue(std::function<void()> show) : show(std::move(show)) {}
    void OnEnabled() override { show(); }
    void OnDisabled() override { Object().KillTweens(); }

private:
    std::function<void()> show;
};

template <class T, class Argument>
T& AddDrawable(SceneObject& object, const Argument& argument, int layer) {
    auto& drawable = object.Add<T>(argument);
    drawable.sortingLayer = layer;
    drawable.sortingOrder = static_cast<int>(object.SiblingIndex());
    return drawable;
}

}  // namespace

SceneObject& Point(SceneObject& parent, Vec2 at, Vec2 scale) {
    SceneObject& point = parent.AddChild("Effect");
    point.SetLocalPosition(at);
    point.SetScale(scale);
    return point;
}

SpriteRenderer& Picture(SceneObject& parent, Sprite sprite, Vec2 at, Vec2 scale, int layer) {
    return AddDrawable<SpriteRenderer>(Point(parent, at, scale), sprite, layer);
}

ParticleSystem& Spray(SceneObject& parent, Vec2 at, const ParticleSystem::Settings& settings, int layer) {
    return AddDrawable<ParticleSystem>(Point(parent, at), settings, layer);
}

ParticleSystem& Flash(SceneObject& parent, Sprite sprite, Vec2 at, float from, float to, float seconds, Color color,
                      int layer) {
    // The end scale is a ratio, so a flash from 5 to 10 gets 2, and the starting size must not be
    // 0.
    return Spray(
        parent, at,
        {.sprite = sprite, .burst = 1, .lifetime = seconds, .size = from, .endScale = to / from, .color = color},
        layer);
}

void Shockwave(SceneObject& parent, Vec2 at, float width, Color color) {
    Flash(parent, "fx/ring", at, width / 5, width, 0.5f, color, kOnGround).Object().SetScale({1, 0.22f});
}

void WhenShown(SceneObject& object, std::function<void()> show) { object.Add<Cue>(std::move(show)); }

void PopUp(SceneObject& object, float delay, float stay) {
    // The size is read when PopUp is called, before a showing sets the scale to 0, so the full
    // scale must be set beforehand.
    WhenShown(object, [=, &object, size = object.Scale()] {
        object.SetScale(0);
        Tween::Sequence(object)
            .Wait(delay)
            .Then(Tween::Scale(object, size, 0.2f).With(Ease::OutBack))
            .Wait(stay)
            .Then(Tween::Scale(object, 0, 0.25f).With(Ease::InBack));
    });
}

void Spin(SceneObject& object, float speed) {
    WhenShown(object, [=, &object] {
        object.SetAngle(0);
        // A speed of -480 gives a turn of -360 degrees in 0.75 s, repeated; the speed must not be
        // 0.
        Tween::Rotate(object, std::copysign(360.f, speed), 360 / std::abs(speed))
            .With(Ease::Linear)
            .Loops(Tween::kForever);
    });
}

}  // namespace Brindlecove::Scenes::Stagecraft
