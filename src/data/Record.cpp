#include "data/Record.h"

#include <nlohmann/json.hpp>

#include "core/Rounding.h"
#include "data/BuddyData.h"
#include "data/BuddyGameplayData.h"
#include "data/Config.h"
#include "data/CurrencyData.h"
#include "data/GeneralData.h"
#include "data/GuardianPlayerData.h"
#include "data/HeroData.h"
#include "data/InventoryData.h"
#include "data/ShopData.h"
#include "platform/Json.h"

namespace Brindlecove::Data {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

template <class T>
concept HasFields = requires(T& value) {
    T::Fields(value);
};

template <class T>
ordered_json Write(const T& value) {
    if constexpr (HasFields<T>) {
        auto object = ordered_json::object();
        T::Fields(value).ForEach([&](const std::string& name, const auto& field) { object[name] = Write(field); });
        return object;
    } else if constexpr (std::is_same_v<T, float>) {
        // By way of its shortest text, or 0.3 would be stored as 0.30000001192092896.
        return ordered_json::parse(fmt::to_string(value), nullptr, false);
    } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
        auto array = ordered_json::array();
        for (const auto& entry : value) array.push_back(Write(entry));
        return array;
    } else {
        return value;
    }
}

/// Takes what fits and leaves the rest. An unreadable list entry keeps its place, since places carry meaning. A value
/// of the wrong kind, or one that had to be cut to fit, marks the source `damaged`.
template <class T>
void Read(const json& source, T& value, bool& damaged) {
    if constexpr (HasFields<T>) {
        damaged |= !source.is_object();
        T::Fields(value).ForEach([&](const std::string& name, auto& field) {
            if (const auto found = source.find(name); found != source.end()) Read(*found, field, damaged);
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        if (source.is_boolean()) value = source.get<bool>();
        damaged |= !source.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (source.is_string()) value = source.get<std::string>();
        damaged |= !source.is_string();
    } else if constexpr (std::is_same_v<T, float>) {
        constexpr double kLimit = std::numeric_limits<float>::max();
        if (source.is_number()) value = static_cast<float>(std::clamp(source.get<double>(), -kLimit, kLimit));
        damaged |= !source.is_number() || std::abs(source.get<double>()) > kLimit;
    } else if constexpr (std::ranges::range<T>) {
        damaged |= !source.is_array();
        if (!source.is_array()) return;
        value.clear();
        for (const json& entry : source) Read(entry, value.emplace_back(), damaged);
    } else {
        if (source.is_number()) value = static_cast<T>(Core::TruncateToInt(source.get<double>()));
        damaged |= !source.is_number() || static_cast<double>(value) != source.get<double>();
    }
}

}  // namespace

template <class T>
std::string Record<T>::ToJson(IdField idField) const {
    auto object = ordered_json::object();
    if (idField == IdField::Include) object["_id"] = _id;
    object.update(Write(static_cast<const T&>(*this)));
    return Platform::JsonText(object);
}

template <class T>
std::string Record<T>::EarnedJson() const {
    const auto& self = static_cast<const T&>(*this);
    ordered_json object = Write(self);
    if constexpr (requires { T::ClockFields(self); })
        T::ClockFields(self).ForEach([&](const std::string& name, const auto&) { object.erase(name); });
    return Platform::JsonText(object);
}

template <class T>
void Record<T>::FromJson(std::string_view text) {
    std::optional<json> source = Platform::ParseJsonObject(text);
    if (!source) throw std::invalid_argument(fmt::format("{} is not a JSON object", T::kTypeName));

    auto& self = static_cast<T&>(*this);
    // An inventory that is absent starts with the starter items; one that is empty stays so.
    if constexpr (std::is_same_v<T, HeroData>) self.OwnedItems = Config::Get().defaultHero.DefaultOwnedItems;
    bool damaged = false;
    if (const auto id = source->find("_id"); id != source->end()) Read(*id, _id, damaged);
    Read(*source, self, damaged);
    // Bringing a record to the shape that the game wants is no damage; a value that it cannot play with is.
    if constexpr (requires { self.Fit(); }) self.Fit();
    const ordered_json fitted = Write(self);
    self.Repair();
    wasDamaged = damaged || Write(self) != fitted || Platform::HasRepeatedKey(text);
    wasRepaired = json::parse(ToJson()) != *source;
}

template class Record<BuddyData>;
template class Record<BuddyGameplayData>;
template class Record<CurrencyData>;
template class Record<GeneralData>;
template class Record<GuardianPlayerData>;
template class Record<HeroData>;
template class Record<InventoryData>;
template class Record<ShopData>;

}  // namespace Brindlecove::Data
