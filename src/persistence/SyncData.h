#pragma once

#include <functional>
#include <memory>
#include <optional>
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

    /// What this start read from the save, as the cloud would hold it; nothing when the record was made anew.
    std::optional<std::string> loaded;
    /// The record began from the defaults at this start, because its save could not be used, and nobody has agreed on
    /// it since.
    bool anew = false;
    /// The live record as it stood when the start-up had made its own changes, or when it last agreed with the cloud.
    /// Anything since is this device's progress.
    std::string settled;

    const Data::ISaveable* LocalData() const {
        const ISynchronizable* manager = singleton();
        return manager ? manager->LocalData() : nullptr;
    }

    /// The live record as the cloud would hold it; empty when there is none.
    std::string LocalText() const {
        const Data::ISaveable* local = LocalData();
        return local ? local->ToJson(Data::ISaveable::IdField::Omit) : "";
    }

    const Data::ISaveable* CloudCopy() const { return mirrored ? LocalData() : cloudData.get(); }

    void ClearCloudCopy() {
        cloudData.reset();
        mirrored = false;
    }
};

}  // namespace Brindlecove::Persistence
