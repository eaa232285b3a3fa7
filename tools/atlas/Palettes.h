#pragma once

#include <map>
#include <string>

namespace Brindlecove::Atlas {

using Variables = std::map<std::string, std::string>;

/// The custom properties of a style sheet, by the class that declares them. librsvg knows nothing of `var()`, so
/// they are put in before it sees the drawing.
class Palettes {
public:
    explicit Palettes(const std::string& css);

    Variables Defaults() const;
    /// Lays a class's properties over `variables`. False if it declares none.
    bool Apply(const std::string& className, Variables& variables) const;

private:
    std::map<std::string, Variables> bySelector;
};

/// Replaces each `var(--name)` and `var(--name, fallback)`. One that has no value is left standing.
std::string Substitute(std::string text, const Variables& variables);

}  // namespace Brindlecove::Atlas
