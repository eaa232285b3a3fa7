#include "platform/Json.h"

#include <algorithm>

namespace Brindlecove::Platform {

namespace {

constexpr int kMaxDepth = 32;

bool FitsDepth(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return true;
    const auto fits = [depth](const nlohmann::json& child) { return FitsDepth(child, depth - 1); };
    return depth > 0 && std::all_of(value.begin(), value.end(), fits);
}

}  // namespace

std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
    // The parser and the destructor do not recurse, so the depth can be checked afterwards.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_object() || !FitsDepth(value, kMaxDepth)) return std::nullopt;
    return value;
}

}  // namespace Brindlecove::Platform
