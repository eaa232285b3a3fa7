#pragma once

// What nearly every component needs. The game is written in the engine's words, so they need no prefix in it.

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Brindlecove {
using namespace Engine;
}
