#include "platform/Json.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Brindlecove::Platform {

namespace {

constexpr int kMaxDepth = 32;

bool FitsDepth(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return true;
    const auto fits = [depth](const nlohmann::json& child) { return FitsDepth(child, depth - 1); };
    return depth > 0 && std::all_of(value.begin(), value.end(), fits);
}

/// Notes whether any object in the text names a member twice, which a reader would settle by dropping one of them.
struct RepeatedKeys : nlohmann::json_sax<nlohmann::json> {
    std::vector<std::set<std::string>> objects;
    bool repeated = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        objects.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        repeated |= !objects.back().insert(name).second;
        return !repeated;
    }
    bool end_object() override {
        objects.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
    // The parser and the destructor do not recurse, so the depth can be checked afterwards.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_object() || !FitsDepth(value, kMaxDepth)) return std::nullopt;
    return value;
}

bool HasRepeatedKey(std::string_view text) {
    RepeatedKeys keys;
    nlohmann::json::sax_parse(text, &keys);
    return keys.repeated;
}

}  // namespace Brindlecove::Platform
