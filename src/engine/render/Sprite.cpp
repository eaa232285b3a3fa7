/*
 * Binds a sprite to its atlas entry once, by name; an empty name skips the atlas and passes
 * Checked without an error.
 */
#include "engine/render/Sprite.h"

#include "engine/Log.h"
#include "engine/render/Atlas.h"

namespace Brindlecove::Engine {

Sprite::Sprite(std::string_view name) : data(name.empty() ? nullptr : &Atlas::Get().Named(name)) {}

Sprite Sprite::Checked() const {
    if (!data || data->exists) return *this;
    Log::Error("Unknown sprite: {}", data->name);
    return {};
}

}  // namespace Brindlecove::Engine
