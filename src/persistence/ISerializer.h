#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/ISaveable.h"

namespace Brindlecove::Persistence {

/// Turns records into text and back. Both ways throw `std::invalid_argument` for what they cannot use.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual std::string Serialize(const Data::ISaveable* obj) const = 0;
    /// Fills a fresh record; what the text lacks keeps its default.
    virtual void Populate(std::optional<std::string_view> json, Data::ISaveable& record) const = 0;

    template <class T>
    T Deserialize(std::optional<std::string_view> json) const {
        T record;
        Populate(json, record);
        return record;
    }
};

}  // namespace Brindlecove::Persistence
