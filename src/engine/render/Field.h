#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

/// What lies in the world's own space: every drawable that no canvas or group takes, seen through the main camera.
class Field : public System {
public:
    static Field& Get() { return World::Get().Use<Field>(); }

    /// Draws what the main camera sees, if there is one, between the physics steps.
    void Draw(DrawList& list);

    DrawQueue drawables;
    Ref<Camera> camera;
};

}  // namespace Brindlecove::Engine
