#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Palettes.h"

namespace Brindlecove::Atlas {

/// An SVG file of many sprites, with the styles and definitions that all sheets share.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, const std::filesystem::path& sharedFile);

    /// The elements that are marked as sprites, in file order.
    std::vector<pugi::xml_node> Sprites() const;

    /// Writes a document that draws `sprite` alone, in a palette if one is named: its ancestors as empty shells
    /// round it, and only the definitions that it uses. Returns the sprite's copy.
    pugi::xml_node Isolate(pugi::xml_node sprite, const std::string& palette, pugi::xml_document& into) const;

private:
    void ApplyClasses(pugi::xml_node element, Variables& variables) const;
    void Recolour(pugi::xml_node element, Variables variables) const;
    void CopyDefinitions(pugi::xml_node svg, const Variables& variables) const;

    pugi::xml_document document, shared;
    std::string css;
    Palettes palettes{""};
    std::map<std::string, pugi::xml_node> byId;
};

}  // namespace Brindlecove::Atlas
