#pragma once

#include <functional>
#include <memory>
#include <string>

#include "persistence/ISynchronizable.h"

namespace Brindlecove::Persistence {

/// One domain of the profile that is mirrored in the cloud.
struct SyncData {
    /// The record's type name, which is its key in the cloud.
    std::string typeName;
    /// Reads the record from JSON, or throws `std::invalid_argument`.
    std::function<std::unique_ptr<Data::ISaveable>(std::string_view json)> serializer;
    /// The domain's manager; null when there is none.
    std::function<ISynchronizable*()> singleton;

    /// The record as it was read from the cloud.
    std::unique_ptr<Data::ISaveable> cloudData;
    /// Once the live record has been queued, it is what the cloud will hold.
    bool mirrored = false;

    const Data::ISaveable* LocalData() const {
        const ISynchronizable* manager = singleton();
        return manager ? manager->LocalData() : nullptr;
    }

    const Data::ISaveable* CloudCopy() const { return mirrored ? LocalData() : cloudData.get(); }

    void ClearCloudCopy() {
        cloudData.reset();
        mirrored = false;
    }
};

}  // namespace Brindlecove::Persistence
