#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// Makes the thrown gourd look like the one that the hero wears.
class MonkeyGourd : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void OnEnabled() override;
};

}  // namespace Brindlecove::Gameplay
