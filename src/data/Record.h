#pragma once

#include "data/ISaveable.h"
#include "data/Reflection.h"

namespace Brindlecove::Data {

/// The highest level that a save may claim for anything. Play never gets near it.
inline constexpr int kMaxStoredLevel = 999;

/// What the save records share. A record `T` adds its `kTypeName`, the `Fields` that it stores, `SameState`, and
/// `Repair`, which makes whatever was read safe to play with. It may add `ClockFields`, those of its fields that mark a
/// time on the clock rather than anything earned, such as when the next free key is due; and `Fit`, which brings what
/// was read to the shape that the game now wants, such as one level for each buddy.
///
/// A record is compared with its cloud copy in two ways:
/// - `Equals`, by way of `SameState`, asks whether the two hold the same game state, as the conflict panel in the
///   settings shows it;
/// - `EarnedJson`, which leaves out the clock fields, serves the first meeting of a device with the cloud, which asks
///   whether this device holds all that the cloud's copy holds of what a player earns.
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
    std::string EarnedJson() const final;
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
