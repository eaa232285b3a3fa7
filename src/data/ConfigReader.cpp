/*
 * Walks a parsed JSON document and copies its values into typed fields. Each reader holds one
 * value and its place in the file; Child and Element make the readers one step further down, with
 * the place extended to match. Child also notes the field's name, which lets ReadObject find the
 * fields that nobody asked for.
 */
#include "data/ConfigReader.h"

#include <fmt/format.h>
#include <cctype>
#include <stdexcept>

#include "core/Rounding.h"
#include "platform/Files.h"

namespace Brindlecove::Data {

void ConfigReader::ReadFile(const std::filesystem::path& path, const std::function<void(ConfigReader&)>& read,
                            std::vector<std::string>* pictureNames) {
    const std::string place = path.filename().string() + ": ";
    const Platform::FileResult file = Platform::Files::Read(path);
    if (file.Missing() || file.Failed()) throw std::runtime_error("Cannot read " + path.string());
    try {
        // The readers keep references into this document, so it must outlive them all.
        const auto document = nlohmann::json::parse(file.text);
        ConfigReader(document, place, pictureNames).ReadObject(read);
    } catch (const nlohmann::json::exception& error) {
        // The library's messages don't name the file. Errors from Check and Expect already do and
        // pass through unchanged.
        throw std::runtime_error(place + error.what());
    }
}

// Blames a field of this object, while Expect blames the value itself.
void ConfigReader::Check(bool holds, const std::string& field, std::string_view complaint) const {
    if (!holds) throw std::runtime_error(fmt::format("{}: {}", PlaceOf(field), complaint));
}

Sprite ConfigReader::Picture(const std::string& name) const {
    if (pictureNames) pictureNames->push_back(name);
    return Sprite(name);
}

Sprites ConfigReader::Pictures(const std::string& prefix, int count) const {
    Sprites row;
    for (int i = 0; i < count; ++i) row.push_back(Picture(fmt::format("{}-{}", prefix, i)));
    return row;
}

void ConfigReader::ReadPlain(bool& out) const {
    Expect(value.is_boolean(), "true or false");
    out = value.get<bool>();
}

void ConfigReader::ReadPlain(int& out) const {
    // 3.0 is refused too, since the parser stores it as a floating-point number.
    Expect(value.is_number_integer(), "a whole number");
    out = Core::TruncateToInt(value.get<double>());
}

void ConfigReader::ReadPlain(float& out) const {
    Expect(value.is_number(), "a number");
    out = value.get<float>();
}

void ConfigReader::ReadPlain(double& out) const {
    Expect(value.is_number(), "a number");
    out = value.get<double>();
}

void ConfigReader::ReadPlain(std::string& out) const {
    Expect(value.is_string(), "a text");
    out = value.get<std::string>();
}

void ConfigReader::ReadPlain(Sprite& out) const {
    Expect(value.is_string(), "the name of a picture");
    out = Picture(value.get<std::string>());
}

void ConfigReader::ReadPlain(Sprites& out) const {
    const std::string row = value.is_string() ? value.get<std::string>() : "";
    constexpr std::string_view kRange = "-0..";
    const std::size_t at = row.find(kRange);
    // "pig/hat-0..4" has the range mark at 7, and 7 + 4 + 1 is its length of 12, so exactly one
    // digit follows. That limits a row to ten pictures.
    Expect(at != std::string::npos && at + kRange.size() + 1 == row.size() && std::isdigit(row.back()),
           "a row of pictures such as \"pig/hat-0..4\"");
    // The last number is included: 4 gives five pictures, "pig/hat-0" to "pig/hat-4".
    out = Pictures(row.substr(0, at), row.back() - '0' + 1);
}

void ConfigReader::ReadObject(const std::function<void(ConfigReader&)>& read) {
    Expect(value.is_object(), "an object");
    read(*this);
    // This must follow the call to read, which fills fieldsRead through Child.
    for (const auto& field : value.items())
        Check(fieldsRead.contains(field.key()), field.key(), "is not a known field");
}

// Into casts the position straight to the enumeration, so the names must stand in the order of its
// values, counted from 0.
int ConfigReader::IndexAmong(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, value.is_string() ? value.get<std::string>() : "");
    if (found == names.end()) Expect(false, fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

ConfigReader ConfigReader::Child(const std::string& name) {
    // The check comes first because indexing a constant JSON object with an absent key is
    // undefined.
    Check(value.contains(name), name, "is missing");
    fieldsRead.insert(name);
    return {value[name], PlaceOf(name), pictureNames};
}

ConfigReader ConfigReader::Element(std::size_t index) const {
    return {value[index], fmt::format("{}[{}]", place, index), pictureNames};
}

// The top object's place ends in a space, as in "shop.json: ", so its fields follow without a dot.
// Deeper ones get it: "shop.json: gemPacks[2]" and "price" give "shop.json: gemPacks[2].price".
std::string ConfigReader::PlaceOf(const std::string& field) const {
    return place + (place.ends_with(' ') ? "" : ".") + field;
}

void ConfigReader::Expect(bool holds, std::string_view what) const {
    if (!holds) throw std::runtime_error(fmt::format("{}: must be {}", place, what));
}

}  // namespace Brindlecove::Data
