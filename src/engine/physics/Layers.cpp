/*
 * Builds the symmetric table of which layers meet from one-sided definitions, and finds layer
 * numbers by name.
 */
#include "engine/physics/Layers.h"

#include <algorithm>
#include <stdexcept>

namespace Brindlecove::Engine {

Layers::Layers(const std::vector<Definition>& definitions) {
    for (const auto& [name, meets] : definitions) {
        const std::size_t layer = names.size();
        names.push_back(name);
        // Adds to the row, which earlier layers may have filled: if layer 0 names layer 1, row 1
        // already holds bit 0. A 33rd definition makes at() throw.
        matrix.at(layer) |= meets;
        for (std::size_t other = 0; other < kMost; ++other)
            if (meets & MaskOf(other)) matrix[other] |= MaskOf(layer);
    }
}

int Layers::Named(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("No physics layer is named " + std::string(name));
    return static_cast<int>(found - names.begin());
}

}  // namespace Brindlecove::Engine
