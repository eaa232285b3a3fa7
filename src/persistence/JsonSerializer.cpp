/*
 * Checks the input, throwing on what it refuses, and leaves the conversion itself to the record's
 * own ToJson and FromJson.
 */
#include "persistence/JsonSerializer.h"

#include <stdexcept>

#include "platform/Json.h"

namespace Brindlecove::Persistence {

std::string JsonSerializer::Serialize(const Data::ISaveable* obj) const {
    if (!obj) throw std::invalid_argument("Cannot serialize a null object.");
    return obj->ToJson();
}

void JsonSerializer::Populate(std::optional<std::string_view> json, Data::ISaveable& record) const {
    if (!json) throw std::invalid_argument("Cannot deserialize from a null JSON string.");
    // A save file of zero length ends here, and SaveLoadSystem::TryRead then treats it as corrupt.
    if (json->empty()) throw std::invalid_argument("Cannot deserialize from an empty JSON string.");
    // The parsed result is dropped because FromJson takes the text; a throw here leaves the record
    // untouched.
    if (!Platform::ParseJsonObject(*json)) throw std::invalid_argument("The text is not a usable JSON object.");
    record.FromJson(*json);
}

}  // namespace Brindlecove::Persistence
