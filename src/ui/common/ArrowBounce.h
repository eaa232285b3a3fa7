#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Bobs the arrow that marks what can be upgraded.
class ArrowBounce : public Component {
public:
    float amplitude = 5, speed = 2;
    bool isUp = true;

    void OnCreated() override { basePos = Object().LocalPosition(); }
    void OnFrame() override {
        timer += Time().delta * speed;
        Object().SetLocalPosition(basePos + Vec2{0, (isUp ? amplitude : -amplitude) * std::sin(timer)});
    }

private:
    Vec2 basePos{};
    float timer = 0;
};

}  // namespace Brindlecove::UI
