#pragma once

#include "engine/Geometry.h"

/// The colours of the game's art, for what is tinted and written.
namespace Brindlecove::Palette {

inline constexpr Engine::Color kInk = Engine::Rgb(0x3a1f1a);
inline constexpr Engine::Color kParchment = Engine::Rgb(0xfff1d0);
inline constexpr Engine::Color kWood = Engine::Rgb(0x6b3f2a);
inline constexpr Engine::Color kLacquer = Engine::Rgb(0xd8432f);
inline constexpr Engine::Color kJade = Engine::Rgb(0x3fb68b);
inline constexpr Engine::Color kGold = Engine::Rgb(0xffc83d);
inline constexpr Engine::Color kChi = Engine::Rgb(0x49d2ff);

}  // namespace Brindlecove::Palette
