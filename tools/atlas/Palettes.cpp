/*
 * Reads custom properties out of CSS text and puts their values in place of var(). The constructor
 * strips comments, cuts the text into rules and declarations, and files each property under each
 * selector of its rule. A caller starts from Defaults, lays classes over it with Apply, and hands
 * the result to Substitute.
 */
#include "Palettes.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace Brindlecove::Atlas {
namespace {

constexpr size_t kNone = std::string::npos;
constexpr int kMostSubstitutions = 10'000;

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == kNone ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    // A separator at the very end adds no empty piece, so "a;b;" gives two.
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(Trimmed(piece));
    return pieces;
}

std::string WithoutComments(std::string css) {
    for (size_t start; (start = css.find("/*")) != kNone;) {
        const size_t end = css.find("*/", start + 2);
        // A comment that is never closed takes the rest of the text with it.
        css.erase(start, end == kNone ? kNone : end + 2 - start);
    }
    return css;
}

size_t ClosingBracket(const std::string& text, size_t from) {
    // Counts brackets so that an inner pair does not end the search: in var(--a, rgb(1, 2, 3)) the
    // first closing bracket brings the depth from 2 to 1, and the second is the match.
    for (int depth = 0; from < text.size(); ++from) {
        if (text[from] == '(') ++depth;
        if (text[from] == ')' && --depth == 0) return from;
    }
    throw std::runtime_error("a var( is never closed");
}

}  // namespace

Palettes::Palettes(const std::string& css) {
    for (const std::string& rule : Split(WithoutComments(css), '}')) {
        const size_t brace = rule.find('{');
        if (brace == kNone) continue;
        for (const std::string& declaration : Split(rule.substr(brace + 1), ';')) {
            const size_t colon = declaration.find(':');
            if (!declaration.starts_with("--") || colon == kNone) continue;
            for (const std::string& selector : Split(rule.substr(0, brace), ',')) {
                // A property declared again for the same selector replaces the earlier value, so
                // the order of the sheets matters.
                bySelector[selector][Trimmed(declaration.substr(0, colon))] = Trimmed(declaration.substr(colon + 1));
            }
        }
    }
}

Variables Palettes::Defaults() const {
    const auto root = bySelector.find(":root");
    return root == bySelector.end() ? Variables{} : root->second;
}

bool Palettes::Apply(const std::string& className, Variables& variables) const {
    // The selector must match in full: one such as ".a .b" is not found under either class.
    const auto palette = bySelector.find("." + className);
    if (palette == bySelector.end()) return false;
    for (const auto& [name, value] : palette->second) variables[name] = value;
    return true;
}

std::string Substitute(std::string text, const Variables& variables) {
    int count = 0;
    for (size_t start = 0; (start = text.find("var(", start)) != kNone;) {
        const size_t end = ClosingBracket(text, start);
        const std::string inside = text.substr(start + 4, end - start - 4);
        // Values that refer to each other in a circle would go on being replaced for ever. The
        // limit turns that into an error.
        if (++count > kMostSubstitutions) throw std::runtime_error(inside + " is defined by itself");

        // The first comma ends the name, so a fallback may hold commas of its own.
        const size_t comma = inside.find(',');
        if (const auto found = variables.find(Trimmed(inside.substr(0, comma))); found != variables.end()) {
            // `start` stays where it is, so a value that itself holds a var() is resolved next:
            // with --a as var(--b) and --b as red, var(--a) becomes var(--b) and then red.
            text.replace(start, end + 1 - start, found->second);
        } else if (comma != kNone) {
            text.replace(start, end + 1 - start, Trimmed(inside.substr(comma + 1)));
        } else {
            // Steps past the one without a value. Otherwise the next search would find it again.
            start = end;
        }
    }
    return text;
}

}  // namespace Brindlecove::Atlas
