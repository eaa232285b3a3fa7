/*
 * Answers questions about one moment of the screen from copies of the driver's lists. Several
 * controls or labels may share a name, so the lookups differ in which one they take: Find the
 * first, CanTap any within reach, and Number the last that holds a digit.
 */
#include "bot/Glance.h"

#include <algorithm>
#include <cctype>

namespace Brindlecove::Tools {

const Driver::ControlInfo* Glance::Find(std::string_view control) const {
    // The pointer leads into this glance's own list, so it must not outlive the glance.
    const auto found = std::ranges::find(controls, control, &Driver::ControlInfo::name);
    return found == controls.end() ? nullptr : &*found;
}

bool Glance::CanTap(std::string_view control) const {
    return std::ranges::any_of(controls, [&](const auto& seen) { return seen.reachable && seen.name == control; });
}

const Driver::ControlInfo* Glance::Ending(std::string_view suffix) const {
    for (const auto& seen : controls)
        if (seen.reachable && seen.name.ends_with(suffix)) return &seen;
    return nullptr;
}

bool Glance::Says(std::string_view label, std::string_view text) const {
    return std::ranges::any_of(Labels(), [&](const auto& seen) { return seen.name == label && seen.text == text; });
}

std::optional<float> Glance::Number(std::string_view label) const {
    std::optional<float> number;
    for (const auto& seen : Labels()) {
        // Whatever stands before the first digit is skipped, a minus sign included.
        const std::size_t digit = seen.text.find_first_of("0123456789");
        if (seen.name != label || digit == std::string::npos) continue;
        // Amounts are grouped by threes with spaces, as in "1 034".
        std::string figures;
        for (std::size_t at = digit; at < seen.text.size(); ++at) {
            // A space is dropped only before a digit: "1 034" becomes "1034", while "3 / 10"
            // becomes "3 /10" and reads as 3.
            const bool grouping = seen.text[at] == ' ' && at + 1 < seen.text.size() &&
                                  std::isdigit(static_cast<unsigned char>(seen.text[at + 1]));
            if (!grouping) figures += seen.text[at];
        }
        char* unit = nullptr;
        const float figure = std::strtof(figures.c_str(), &unit);
        // The parse stops at the unit, which must follow the figures directly: "2.5M" gives
        // 2,500,000.
        number = figure * (*unit == 'K' ? 1e3f : *unit == 'M' ? 1e6f : 1);
    }
    return number;
}

const std::vector<Driver::LabelInfo>& Glance::Labels() const {
    if (!labels) labels = driver.Labels();
    return *labels;
}

}  // namespace Brindlecove::Tools
