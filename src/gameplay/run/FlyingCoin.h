#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// The looks of a coin on its way to the counter. Its object flies straight; its picture spins and swings out in an
/// arc.
class FlyingCoin : public Component {
public:
    Ref<SpriteRenderer> picture;
    float size = 1;

    void OnEnabled() override;
    void OnLateFrame() override;

private:
    /// The length of the flight, and how far from its line the arc's middle lies.
    float distance = 0;
    Vec2 swing{};
};

}  // namespace Brindlecove::Gameplay
