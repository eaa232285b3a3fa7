#pragma once

#include "data/ISaveable.h"

namespace Brindlecove::Persistence {

/// The owner of a live record, as the cloud sync sees it.
class ISynchronizable {
public:
    virtual ~ISynchronizable() = default;

    /// Takes a copy of a record from the cloud as the live one, keeps the local profile id, and saves.
    virtual void Synchronize(const Data::ISaveable* saveable) = 0;
    /// The live record; null until there is one.
    virtual const Data::ISaveable* LocalData() const = 0;
};

}  // namespace Brindlecove::Persistence
