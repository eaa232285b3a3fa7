#pragma once

#include <optional>
#include <string_view>

#include "driver/Driver.h"

namespace Brindlecove::Tools {

/// One look at the screen: the controls that are on it, and what its labels say. It is good until the next frame.
class Glance {
public:
    explicit Glance(const Driver& driver) : driver(driver), controls(driver.Controls()) {}

    /// Null if it is not on the screen.
    const Driver::ControlInfo* Find(std::string_view control) const;
    bool CanTap(std::string_view control) const;
    /// The first control within reach whose name ends like that, or null.
    const Driver::ControlInfo* Ending(std::string_view suffix) const;

    bool Says(std::string_view label, std::string_view text) const;
    /// The last number under that name, with "1.2K" read as 1200.
    std::optional<float> Number(std::string_view label) const;

private:
    /// Most looks need no reading, so it is put off.
    const std::vector<Driver::LabelInfo>& Labels() const;

    const Driver& driver;
    std::vector<Driver::ControlInfo> controls;
    mutable std::optional<std::vector<Driver::LabelInfo>> labels;
};

}  // namespace Brindlecove::Tools
