#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/ISaveable.h"

namespace Brindlecove::Persistence {

/// Where the managers keep their records, by type and profile id. A record that is read always carries the id that it
/// was asked for by, whatever its file claims.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    /// A write that fails is logged and leaves the earlier save whole.
    virtual void Save(const Data::ISaveable& data) = 0;

    /// Throws when the save is missing, unreadable or damaged.
    template <class T>
    T Load(const std::string& id) {
        T record;
        Read(record, id);
        return record;
    }

    /// Nothing when the record has to start from its default. That is then safe to save: a damaged file has been set
    /// aside, and one that could not be read will not be written over.
    template <class T>
    std::optional<T> TryLoad(const std::string& id) {
        T record;
        if (!TryRead(record, id)) return std::nullopt;
        return record;
    }

    template <class T>
    bool Exists(const std::string& id) {
        return Contains(T::kTypeName, id);
    }

    template <class T>
    void Delete(const std::string& id) {
        Remove(T::kTypeName, id);
    }

protected:
    virtual void Read(Data::ISaveable& record, const std::string& id) = 0;
    virtual bool TryRead(Data::ISaveable& record, const std::string& id) = 0;
    virtual bool Contains(std::string_view typeName, const std::string& id) = 0;
    virtual void Remove(std::string_view typeName, const std::string& id) = 0;
};

}  // namespace Brindlecove::Persistence
