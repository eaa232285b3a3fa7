#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

/// Just enough reflection for files: enumerations that know their members' names, and lists of named fields.
namespace Brindlecove {

/// The names in a list such as "item.id, item.rarity", each without what precedes its dot.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        const std::size_t end = std::min(list.find(','), list.size());
        name = list.substr(0, end);
        name.remove_prefix(name.find_last_of(" .") + 1);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

/// Declares an enumeration whose members count up from 0 and can be named, parsed and listed.
#define NAMED_ENUM(Name, ...)                                                                      \
    enum class Name { __VA_ARGS__ };                                                               \
    constexpr auto MemberNames(Name) {                                                             \
        return ::Brindlecove::SplitNames<std::ranges::count(#__VA_ARGS__, ',') + 1>(#__VA_ARGS__); \
    }

template <class E>
concept NamedEnum = requires(E member) {
    MemberNames(member);
};

template <NamedEnum E>
inline constexpr auto kEnumNames = MemberNames(E{});

template <NamedEnum E>
inline constexpr int kEnumCount = static_cast<int>(kEnumNames<E>.size());

/// Every member, in value order.
template <NamedEnum E>
inline constexpr auto kEnumValues = [] {
    std::array<E, kEnumCount<E>> values;
    for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
    return values;
}();

template <NamedEnum E>
constexpr int EnumIndex(E member) {
    return static_cast<int>(member);
}

/// A number read from a save need not be a member.
template <NamedEnum E>
constexpr bool IsDefined(E member) {
    return EnumIndex(member) >= 0 && EnumIndex(member) < kEnumCount<E>;
}

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E member) {
    return IsDefined(member) ? std::string(kEnumNames<E>[EnumIndex(member)]) : std::to_string(EnumIndex(member));
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto found = std::ranges::find(kEnumNames<E>, name);
    if (found == kEnumNames<E>.end()) return std::nullopt;
    return static_cast<E>(found - kEnumNames<E>.begin());
}

/// Some fields of one object, with their names. Made by `FIELDS`.
template <class... Fields>
class FieldList {
public:
    explicit FieldList(std::string_view list, Fields&... fields)
        : names(SplitNames<sizeof...(Fields)>(list)), fields(fields...) {}

    /// Calls `visit(name, field)` for each field in order.
    void ForEach(auto visit) const {
        auto name = names.begin();
        std::apply([&](auto&... field) { (visit(std::string(*name++), field), ...); }, fields);
    }

private:
    std::array<std::string_view, sizeof...(Fields)> names;
    std::tuple<Fields&...> fields;
};

/// `FIELDS(item.id, item.rarity)` lists two fields, named "id" and "rarity".
#define FIELDS(...) ::Brindlecove::FieldList(#__VA_ARGS__, __VA_ARGS__)

}  // namespace Brindlecove
