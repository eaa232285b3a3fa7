#pragma once

#include <algorithm>
#include <functional>
#include <memory>

namespace Brindlecove::Data {

/// The first entry whose `field` has the value, or null.
auto* FindBy(auto& entries, auto field, const auto& value) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : std::to_address(found);
}

/// The entry at `index`, or the nearest one when that lies outside. The table must not be empty.
const auto& NearestRow(const auto& table, int index) {
    return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

bool HasIndex(const auto& table, int index) { return index >= 0 && index < std::ssize(table); }

/// Whether two lists are equally long and each local entry occurs somewhere in the other.
bool AllOccurIn(const auto& local, const auto& other) {
    const auto occurs = [&](const auto& entry) { return std::ranges::find(other, entry) != other.end(); };
    return local.size() == other.size() && std::ranges::all_of(local, occurs);
}

}  // namespace Brindlecove::Data
