#pragma once

#include <string>
#include <string_view>

namespace Brindlecove::Data {

/// One domain of the player's profile, as the save store and the cloud see it: a record that has a name, turns into
/// JSON and back, and knows whether another copy holds the same game state.
class ISaveable {
public:
    /// A save file holds the profile id; a cloud item does not.
    enum class IdField { Include, Omit };

    virtual ~ISaveable() = default;

    /// The profile id, which names the save file.
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;

    /// The record's simple type name: its folder of saves and its cloud key. Also `T::kTypeName`.
    virtual std::string_view TypeName() const = 0;

    /// False for a missing record and for one of another type. Between a local and a cloud copy, that is a conflict.
    virtual bool Equals(const ISaveable* other) const = 0;
    bool Equals(const ISaveable& other) const { return Equals(&other); }

    /// One compact JSON object, its keys in field order.
    virtual std::string ToJson(IdField idField = IdField::Include) const = 0;
    /// The record as the cloud holds it, less the fields that mark a time on the clock: what a player earns.
    virtual std::string EarnedJson() const = 0;

    /// Fills a fresh record. A field that is missing or of the wrong kind keeps its default, and a value that the game
    /// could not use is brought into range. Throws `std::invalid_argument` when the text is not a JSON object.
    virtual void FromJson(std::string_view text) = 0;
    /// Whether the text that it was read from held a value of the wrong kind, or one that had to be dropped or changed
    /// for the game to use it.
    virtual bool WasDamaged() const = 0;
};

}  // namespace Brindlecove::Data
