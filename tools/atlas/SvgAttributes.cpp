/*
 * Reads the small lists that SVG attributes hold: words, a fixed count of numbers, and transforms
 * as cairo matrices. All of them are split by ReadList, which takes commas and spaces alike, and
 * ParseTransform folds its steps into one matrix by way of Append. Inherited finds the attribute
 * to read when an ancestor may hold it.
 */
#include "SvgAttributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <regex>
#include <sstream>

namespace Brindlecove::Atlas {
namespace {

// Reading ends without an error at the first piece that is no T. Numbers notices when the list
// comes out short.
template <class T>
std::vector<T> ReadList(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    return {std::istream_iterator<T>(in), {}};
}

// `step` acts before what `matrix` already holds, so the last transform in the text acts first:
// "translate(10,0) scale(2)" takes x = 3 to 16.
void Append(cairo_matrix_t& matrix, const std::string& name, const std::vector<double>& values) {
    const auto value = [&](size_t index, double absent = 0) { return index < values.size() ? values[index] : absent; };
    const double radians = value(0) * std::numbers::pi / 180;
    cairo_matrix_t step;
    if (name == "translate") {
        cairo_matrix_init_translate(&step, value(0), value(1));
    } else if (name == "scale") {
        // A single value scales both axes.
        cairo_matrix_init_scale(&step, value(0), value(1, value(0)));
    } else if (name == "rotate") {
        // The last call acts first: the centre moves to the origin, the turn follows, and the
        // centre moves back.
        cairo_matrix_init_translate(&step, value(1), value(2));
        cairo_matrix_rotate(&step, radians);
        cairo_matrix_translate(&step, -value(1), -value(2));
    } else if (name == "skewX") {
        cairo_matrix_init(&step, 1, 0, std::tan(radians), 1, 0, 0);
    } else if (name == "skewY") {
        cairo_matrix_init(&step, 1, std::tan(radians), 0, 1, 0, 0);
    } else if (name == "matrix") {
        cairo_matrix_init(&step, value(0), value(1), value(2), value(3), value(4), value(5));
    } else {
        throw std::runtime_error("unknown transform " + name);
    }
    cairo_matrix_multiply(&matrix, &step, &matrix);
}

}  // namespace

std::vector<std::string> Words(const std::string& text) { return ReadList<std::string>(text); }

std::vector<double> Numbers(pugi::xml_attribute attribute, size_t count) {
    auto numbers = ReadList<double>(attribute.value());
    if (numbers.size() != count) {
        throw std::runtime_error(fmt::format("{}=\"{}\" needs {} numbers", attribute.name(), attribute.value(), count));
    }
    return numbers;
}

pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name)) element = element.parent();
    // If nothing was found, the element is null by now and yields a null attribute, which reads as
    // empty or as the caller's default.
    return element.attribute(name);
}

cairo_matrix_t ParseTransform(const std::string& text) {
    static const std::regex kStep(R"((\w+)\s*\(([^)]*)\))");
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    // Empty text has no steps and leaves the identity.
    for (std::sregex_iterator step(text.begin(), text.end(), kStep), end; step != end; ++step) {
        Append(matrix, step->str(1), ReadList<double>(step->str(2)));
    }
    return matrix;
}

}  // namespace Brindlecove::Atlas
