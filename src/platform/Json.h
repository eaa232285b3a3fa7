#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlecove::Platform {

/// Reads a JSON object that comes from outside the game. Nothing for any other text, and for an object nested so deeply
/// that copying or printing it could overflow the stack.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text);

/// Whether an object in the JSON text names one of its members twice. Whichever a reader kept, the other is lost.
bool HasRepeatedKey(std::string_view text);

/// The compact text of a value. Bytes that are not UTF-8 are replaced.
template <class Json>
std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Brindlecove::Platform
