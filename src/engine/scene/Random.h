#pragma once

#include <iterator>

#include "engine/scene/World.h"

/// Chance, drawn from the world's seeded generator: the same seed and touches give the same game.
namespace Brindlecove::Engine::Random {

/// From 0 up to 1.
inline float Value() { return static_cast<float>(World::Get().generator() >> 8) / (1 << 24); }

inline float Range(float min, float max) { return min + (max - min) * Value(); }

/// A whole number, both ends included.
inline int Between(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max)(World::Get().generator);
}

inline bool Chance(float probability) { return Value() < probability; }

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list[Between(0, static_cast<int>(std::size(list)) - 1)];
}

}  // namespace Brindlecove::Engine::Random
