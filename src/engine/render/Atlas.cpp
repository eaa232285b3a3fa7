/*
 * Turns the JSON index into pages, sprites and glyphs when Get is first called. Page sizes are
 * read first, because each pixel rectangle is divided by the size of its page to become texture
 * coordinates. Named then looks sprites up, and adds an entry for a name it does not find.
 */
#include "engine/render/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Brindlecove::Engine {
namespace {

Vec2 Pair(const nlohmann::json& list, int x, int y) { return {list.at(x).get<float>(), list.at(y).get<float>()}; }

}  // namespace

Atlas& Atlas::Get() {
    // If the constructor throws, the static stays unmade and the next call tries again.
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() {
    const nlohmann::json index = ReadJsonAsset("atlas.json");

    std::vector<Vec2> pageSizes;
    for (const auto& page : index.at("pages")) {
        pages.push_back({page.at("file"), page.at("mipmaps")});
        pageSizes.emplace_back(page.at("width").get<float>(), page.at("height").get<float>());
    }
    const auto region = [&](int page, const nlohmann::json& pixels, const nlohmann::json& bounds) {
        const Vec2 topLeft = Pair(pixels, 0, 1) / pageSizes.at(page), size = Pair(pixels, 2, 3) / pageSizes.at(page);
        // Pixel rows are counted from the top, so uv.min, which goes with bounds.min, takes the
        // bottom edge: on a page of 100 by 200, the pixels 10, 20, 30, 40 give uv from (0.1, 0.3)
        // to (0.4, 0.1).
        return Region{
            page, {topLeft + Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}, {Pair(bounds, 0, 1), Pair(bounds, 2, 3)}};
    };

    for (const auto& [name, entry] : index.at("sprites").items()) {
        SpriteData& sprite = sprites[name] = {.name = name, .exists = true};
        sprite.picture = region(entry.at("page"), entry.at("rect"), entry.at("bounds"));
        sprite.pivot = Pair(entry.at("pivot"), 0, 1);
        if (entry.contains("flash")) sprite.flash = region(entry.at("page"), entry.at("flash"), entry.at("bounds"));
        if (entry.contains("slice")) {
            sprite.sliceMin = Pair(entry.at("slice"), 0, 3);
            sprite.sliceMax = Pair(entry.at("slice"), 2, 1);
        }
    }

    const nlohmann::json& baked = index.at("font");
    font.capHeight = baked.at("capHeight");
    for (const auto& [code, entry] : baked.at("glyphs").items()) {
        Glyph& glyph =
            font.glyphs[std::stoul(code)] = {.advance = entry.at("advance"), .visible = entry.contains("rect")};
        if (!glyph.visible) continue;
        glyph.fill = region(baked.at("page"), entry.at("rect"), entry.at("bounds"));
        glyph.outline = region(baked.at("page"), entry.at("outlineRect"), entry.at("outlineBounds"));
    }
}

const SpriteData& Atlas::Named(std::string_view name) {
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    // A map never moves its entries, so references handed out earlier survive this insertion.
    return sprites[std::string(name)] = {.name = std::string(name)};
}

}  // namespace Brindlecove::Engine
