#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecove::Engine {

/// A set of physics layers, one bit to each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{};

/// The mask of some layers, given as numbers or as the game's own enumerators.
template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return (LayerMask{} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

/// The names of the physics layers, and which of them meet: bump into each other or set off each other's triggers.
/// Until the game defines its own, every layer meets every other.
class Layers {
public:
    static constexpr std::size_t kMost = 32;

    struct Definition {
        std::string name;
        /// Meeting is mutual, so a pair need only be named on one side.
        LayerMask meets = 0;
    };

    Layers() { matrix.fill(kAllLayers); }
    /// A layer's number is its place in the list.
    explicit Layers(const std::vector<Definition>& definitions);

    /// Throws for a name that is not defined.
    int Named(std::string_view name) const;

    LayerMask MetBy(int layer) const { return matrix.at(layer); }
    bool Meet(int first, int second) const { return MetBy(first) & MaskOf(second); }

private:
    std::vector<std::string> names;
    std::array<LayerMask, kMost> matrix{};
};

}  // namespace Brindlecove::Engine
