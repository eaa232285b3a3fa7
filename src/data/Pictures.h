#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace Brindlecove::Data {

using Engine::Sprite;

/// A row of pictures, one for each rarity or tier.
using Sprites = std::vector<Sprite>;

/// The picture at `index`, or none beyond the row's ends.
inline Sprite PictureAt(const Sprites& row, int index) {
    return index >= 0 && index < std::ssize(row) ? row[index] : Sprite();
}

}  // namespace Brindlecove::Data
