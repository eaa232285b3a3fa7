#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/Pictures.h"
#include "data/Reflection.h"

namespace Brindlecove::Data {

/// One value of a configuration file, and the way to it. It reads strictly: a field that is missing, unknown or of the
/// wrong kind throws `std::runtime_error` with the file and the field, as in "shop.json: gemPacks[2].price: ...".
///
/// Numbers, texts, enumerations (by name), pictures and lists need no help. For a struct, declare
/// `void Read(ConfigReader& in, T& out)` in this namespace. Include this header in .cpp files only.
class ConfigReader {
public:
    /// Opens a file and hands its top object to `read`. The names of its pictures are added to `pictureNames`.
    static void ReadFile(const std::filesystem::path& path, const std::function<void(ConfigReader&)>& read,
                         std::vector<std::string>* pictureNames = nullptr);

    /// `in.Required(FIELDS(out.price, out.note))`
    void Required(const auto& fields) {
        fields.ForEach([&](const std::string& name, auto& field) { Child(name).Into(field); });
    }

    /// A field that the file leaves out keeps its value.
    void Optional(const auto& fields) {
        fields.ForEach([&](const std::string& name, auto& field) {
            if (value.contains(name)) Child(name).Into(field);
        });
    }

    /// A field that is stored nowhere under its own name.
    template <class T>
    T Get(const std::string& name) {
        T result{};
        Child(name).Into(result);
        return result;
    }

    /// Fails, blaming `field` of this object, unless `holds`.
    void Check(bool holds, const std::string& field, std::string_view complaint) const;

    /// A picture whose name follows from other fields.
    Sprite Picture(const std::string& name) const;
    /// "<prefix>-0" and on. In a file such a row is written "pig/hat-0..4".
    Sprites Pictures(const std::string& prefix, int count) const;

private:
    ConfigReader(const nlohmann::json& value, std::string place, std::vector<std::string>* pictureNames)
        : value(value), place(std::move(place)), pictureNames(pictureNames) {}

    template <class T>
    void Into(T& out) {
        if constexpr (NamedEnum<T>) {
            out = static_cast<T>(IndexAmong(kEnumNames<T>));
        } else if constexpr (requires { ReadPlain(out); }) {
            ReadPlain(out);
        } else if constexpr (std::ranges::range<T>) {
            Expect(value.is_array(), "a list");
            out.clear();
            for (std::size_t i = 0; i < value.size(); ++i) Element(i).Into(out.emplace_back());
        } else {
            ReadObject([&](ConfigReader& in) { Read(in, out); });
        }
    }

    void ReadPlain(bool& out) const;
    void ReadPlain(int& out) const;
    void ReadPlain(float& out) const;
    void ReadPlain(double& out) const;
    void ReadPlain(std::string& out) const;
    void ReadPlain(Sprite& out) const;
    void ReadPlain(Sprites& out) const;
    void ReadObject(const std::function<void(ConfigReader&)>& read);
    int IndexAmong(std::span<const std::string_view> names) const;

    ConfigReader Child(const std::string& name);
    ConfigReader Element(std::size_t index) const;
    std::string PlaceOf(const std::string& field) const;
    void Expect(bool holds, std::string_view what) const;

    const nlohmann::json& value;
    std::string place;
    std::vector<std::string>* pictureNames;
    std::set<std::string> fieldsRead;
};

}  // namespace Brindlecove::Data
