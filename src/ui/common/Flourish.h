#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace Brindlecove::UI {

/// The cheer for something that has grown stronger: it bounces in a ring of light and a shower of stars.
class Flourish : public Component {
public:
    Ref<SceneObject> subject;
    Ref<Image> ring;
    Ref<ParticleSystem> stars;

    void Play();

private:
    Tween playing;
};

}  // namespace Brindlecove::UI
