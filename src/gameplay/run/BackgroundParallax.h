#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Gives the scenery depth: each background goes along with the camera by its own factor, from 0 for what lies by the
/// path to 1 for the sky. The camera only travels sideways, and so do they.
class BackgroundParallax : public Component {
public:
    std::vector<Ref<SceneObject>> backgrounds;
    /// A background without a factor has 1.
    std::vector<float> parallaxFactors;

    void OnLateFrame() override;

private:
    /// Backgrounds are laid out for a camera at the origin.
    float lastCamPos = 0;
};

/// Keeps its children about the camera without end: one that falls behind comes round again ahead.
class SceneryLoop : public Component {
public:
    /// `span` must be wider than any view. `wind` moves them sideways, in units a second.
    explicit SceneryLoop(float span, float wind = 0) : span(span), wind(wind) {}

    void OnLateFrame() override;

private:
    float span, wind;
};

}  // namespace Brindlecove::Gameplay
