#pragma once

#include "persistence/ISerializer.h"

namespace Brindlecove::Persistence {

/// The form that saves have on disk: one compact JSON object for each record.
class JsonSerializer final : public ISerializer {
public:
    std::string Serialize(const Data::ISaveable* obj) const override;
    void Populate(std::optional<std::string_view> json, Data::ISaveable& record) const override;
};

}  // namespace Brindlecove::Persistence
