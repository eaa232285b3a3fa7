#pragma once

#include "data/ISaveable.h"
#include "data/Reflection.h"

namespace Brindlecove::Data {

/// The highest level that a save may claim for anything. Play never gets near it.
inline constexpr int kMaxStoredLevel = 999;

/// Whether an object in the JSON text names one of its members twice. Whichever a reader kept, the other is lost.
bool HasRepeatedKey(std::string_view text);

/// What the save records share. A record `T` adds its `kTypeName`, the `Fields` that it stores, `SameState` for the
/// comparison with the cloud, and `Repair`, which makes whatever was read safe to play with. It may add `Fit`, which
/// brings what was read to the shape that the game now wants, such as one level for each buddy.
template <class T>
class Record : public ISaveable {
public:
    using ISaveable::Equals;

    const std::string& Id() const final { return _id; }
    void SetId(std::string id) final { _id = std::move(id); }
    std::string_view TypeName() const final { return T::kTypeName; }

    bool Equals(const ISaveable* other) const final {
        const auto* same = dynamic_cast<const T*>(other);
        return same && static_cast<const T&>(*this).SameState(*same);
    }

    std::string ToJson(IdField idField = IdField::Include) const final;
    void FromJson(std::string_view text) final;

    /// Whether reading had to add, drop or change anything, so that the file is out of date.
    bool WasRepaired() const { return wasRepaired; }
    bool WasDamaged() const final { return wasDamaged; }

protected:
    explicit Record(std::string id = {}) : _id(std::move(id)) {}

private:
    std::string _id;
    bool wasRepaired = false;
    bool wasDamaged = false;
};

}  // namespace Brindlecove::Data
