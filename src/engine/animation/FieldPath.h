#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brindlecove::Engine {

/// Reads one field of an asset, and puts the field's name in front of any error. Nested, these spell out the way to
/// the fault: "animations/pig.json: clips: Walk: length: must be above 0".
template <class Read>
auto InField(std::string_view field, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(field) + ": " + error.what());
    }
}

}  // namespace Brindlecove::Engine
