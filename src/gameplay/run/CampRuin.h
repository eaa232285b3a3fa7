#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// What is seen of a camp once it is beaten: it flares, shudders and caves in under its own dust.
class CampRuin : public Component {
public:
    Ref<SpriteRenderer> walls;

    void Collapse(Sprite picture) { Start(CaveIn(picture)); }

private:
    Routine CaveIn(Sprite picture);
};

}  // namespace Brindlecove::Gameplay
