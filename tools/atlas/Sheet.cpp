/*
 * Reads an SVG drawing along with a shared one, and builds for a chosen sprite a small document
 * that can be drawn by itself. The constructor indexes both by id and gathers their styles into
 * the palettes. Isolate rebuilds the sprite's ancestors as empty shells, copies the sprite into
 * them with its variables filled in, and then has CopyDefinitions bring along what it refers to.
 * Recolour does the filling in, following the classes down the tree as CSS inheritance would.
 */
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "SvgAttributes.h"

namespace Brindlecove::Atlas {
namespace {

void Read(const std::filesystem::path& file, pugi::xml_document& document) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(
            fmt::format("line {} of {}: {}", line, file.filename().string(), result.description()));
    }
}

void CollectUrls(std::string_view text, std::vector<std::string>& ids) {
    for (size_t at = 0; (at = text.find("url(", at)) != text.npos;) {
        // Skips quotes and the hash, so url(#glow) and url("#glow") both give glow.
        const size_t start = text.find_first_not_of("\"'# ", at + 4);
        at = text.find_first_of("\"') ", start);
        if (start != text.npos) ids.emplace_back(text.substr(start, at - start));
    }
}

/// The ids that an element and its descendants refer to.
void CollectReferences(pugi::xml_node element, std::vector<std::string>& ids) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matches both href and xlink:href. The hash limits it to references within the document.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.emplace_back(value.substr(1));
        }
        CollectUrls(value, ids);
    }
    for (const pugi::xml_node child : element.children()) CollectReferences(child, ids);
}

/// The root and the groups that hold `element`, outermost first. Groups are left out for one inside `<defs>`.
std::vector<pugi::xml_node> Ancestors(pugi::xml_node element) {
    std::vector<pugi::xml_node> ancestors;
    // Stops at the document node, which is not an element, so the root is the last one added and
    // ends up in front.
    for (auto node = element.parent(); node.type() == pugi::node_element; node = node.parent()) {
        ancestors.insert(ancestors.begin(), node);
    }
    if (std::ranges::any_of(ancestors, [](auto node) { return node.name() == std::string_view("defs"); })) {
        ancestors.resize(1);
    }
    return ancestors;
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& file, const std::filesystem::path& sharedFile) {
    Read(sharedFile, shared);
    Read(file, document);
    // The shared file goes first, so the drawing's ids and styles win where both define the same.
    // Within one file a repeated id is an error, which is why `seen` starts afresh for each.
    for (const pugi::xml_document* source : {&shared, &document}) {
        for (const auto& style : source->select_nodes("//style/text()")) css += style.node().value();
        std::set<std::string> seen;
        for (const auto& element : source->select_nodes("//*[@id]")) {
            const std::string id = element.node().attribute("id").value();
            if (!seen.insert(id).second) throw std::runtime_error("two elements have the id " + id);
            byId[id] = element.node();
        }
    }
    palettes = Palettes(css);
}

std::vector<pugi::xml_node> Sheet::Sprites() const {
    std::vector<pugi::xml_node> sprites;
    for (const auto& element : document.select_nodes("//*[@id and @data-pivot]")) sprites.push_back(element.node());
    return sprites;
}

pugi::xml_node Sheet::Isolate(pugi::xml_node sprite, const std::string& palette, pugi::xml_document& into) const {
    // Later layers win: the defaults, then the classes of the ancestors from the root inwards,
    // then the sprite's own, and the requested palette last.
    Variables variables = palettes.Defaults();
    pugi::xml_node parent = into;
    for (const pugi::xml_node ancestor : Ancestors(sprite)) {
        // The first shell becomes the root of the new document, and the others are groups inside
        // it. They keep the ancestors' attributes, such as transforms, but not their other
        // children.
        parent = parent.append_child(parent == into ? "svg" : "g");
        for (const pugi::xml_attribute attribute : ancestor.attributes()) parent.append_copy(attribute);
        parent.remove_attribute("id");
        ApplyClasses(ancestor, variables);
    }
    ApplyClasses(sprite, variables);
    if (!palette.empty() && !palettes.Apply(palette, variables)) throw std::runtime_error("no palette ." + palette);

    // The shells wait until all the layers are in, so that the palette reaches their attributes
    // too.
    for (pugi::xml_node shell = parent; shell != into; shell = shell.parent()) {
        for (auto attribute : shell.attributes()) attribute = Substitute(attribute.value(), variables).c_str();
    }
    const pugi::xml_node copy = parent.append_copy(sprite);
    Recolour(copy, variables);
    // Comes last because a variable may hold a url(), which shows as a reference once its value is
    // in place.
    CopyDefinitions(into.document_element(), variables);
    return copy;
}

void Sheet::ApplyClasses(pugi::xml_node element, Variables& variables) const {
    // A class that declares no variables is skipped without complaint, since it may be there for
    // ordinary styling.
    for (const std::string& name : Words(element.attribute("class").value())) palettes.Apply(name, variables);
}

// Expects the element's own classes to be in `variables` already, which is why the loop below
// applies a child's before it goes down.
void Sheet::Recolour(pugi::xml_node element, Variables variables) const {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string value = Substitute(attribute.value(), variables);
        // Substitute leaves a var() without a value standing, and here that becomes an error.
        if (value.find("var(") != value.npos) throw std::runtime_error("no value for " + value);
        attribute = value.c_str();
    }
    for (const pugi::xml_node child : element.children()) {
        // Each child gets its own copy, so its classes do not leak to its siblings.
        Variables inner = variables;
        ApplyClasses(child, inner);
        Recolour(child, std::move(inner));
    }
}

void Sheet::CopyDefinitions(pugi::xml_node svg, const Variables& variables) const {
    const std::string styles = Substitute(css, variables);
    std::vector<std::string> wanted;
    CollectUrls(styles, wanted);
    // Runs before the references of the drawing itself are added: an unknown id in the styles is
    // dropped, but one used by an element still throws below.
    std::erase_if(wanted, [&](const std::string& id) { return !byId.contains(id); });  // Perhaps another sheet's.
    CollectReferences(svg, wanted);

    pugi::xml_node definitions = svg.prepend_child("defs");
    svg.prepend_child("style").text() = styles.c_str();
    // Works through a list that grows as it goes: a gradient that refers to another one adds it
    // when copied. `copied` keeps an id from going in twice and ends circles of references.
    for (std::set<std::string> copied; !wanted.empty();) {
        const std::string id = wanted.back();
        wanted.pop_back();
        if (!copied.insert(id).second) continue;
        if (!byId.contains(id)) throw std::runtime_error("nothing has the id " + id);
        const pugi::xml_node copy = definitions.append_copy(byId.at(id));
        Recolour(copy, variables);
        // Looks at the copy after Recolour, so that references which came from variables are
        // followed as well.
        CollectReferences(copy, wanted);
    }
}

}  // namespace Brindlecove::Atlas
