#pragma once

#include "engine/Engine.h"
#include "engine/render/Drawable.h"

namespace Brindlecove::UI {

// The moves that the game's reveals have in common. Each starts afresh, so that a second reveal never mixes with the
// first.

/// From nothing to full size.
inline Tween GrowIn(SceneObject& object, float seconds) {
    object.KillTweens();
    object.SetScale(0);
    return Tween::Scale(object, 1, seconds);
}

inline Tween FadeIn(Drawable& drawable, float alpha = 1) {
    drawable.KillTweens();
    drawable.SetAlpha(0);
    return Tween::Fade(drawable, alpha, 0.5f);
}

/// The light behind a prize comes up, and then swells and sinks until its tweens are killed.
inline void Breathe(Drawable& glow) {
    FadeIn(glow, 0.35f).OnComplete([&glow] { Tween::Fade(glow, 0.2f, 1).Loops(Tween::kForever, Loop::Yoyo); });
}

/// A prompt fades out and in until its tweens are killed.
inline void Blink(Drawable& prompt) {
    prompt.KillTweens();
    prompt.SetAlpha(1);
    Tween::Fade(prompt, 0, 1.25f).With(Ease::InQuad).Loops(Tween::kForever, Loop::Yoyo);
}

}  // namespace Brindlecove::UI
