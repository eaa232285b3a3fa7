#pragma once

#include <cairo.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Brindlecove::Atlas {

std::vector<std::string> Words(const std::string& text);
/// The numbers of an attribute, which must hold exactly `count`.
std::vector<double> Numbers(pugi::xml_attribute attribute, size_t count);
/// The attribute of the element itself, or else of its nearest ancestor that has one.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* name);
cairo_matrix_t ParseTransform(const std::string& text);

}  // namespace Brindlecove::Atlas
