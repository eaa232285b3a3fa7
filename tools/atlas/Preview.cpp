/*
 * Makes a contact sheet from a built atlas. LoadTiles reads the index and cuts the matching
 * sprites out of their pages, Flow gives them places in rows, and Draw paints each with its label
 * and pivot. Flow has to run before the picture is made, because it supplies the height as well as
 * the places.
 */
#include "Preview.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "Bitmap.h"

namespace Brindlecove::Atlas {
namespace {

constexpr double kWidth = 1800, kGap = 14, kLabelHeight = 16, kLetterWidth = 7.3;

struct Tile {
    std::string name;
    Bitmap bitmap;
    // The size on the preview, which differs from the bitmap's own size in pixels.
    double width, height;
    double pivotX, pivotY;  ///< From the top left.
    // Set by Flow.
    double x = 0, y = 0;
};

std::vector<Tile> LoadTiles(const std::filesystem::path& folder, const std::string& prefix, double scale) {
    std::ifstream in(folder / "atlas.json");
    if (!in) throw std::runtime_error("no atlas.json in " + folder.string());
    const auto index = nlohmann::json::parse(in);

    std::map<size_t, Bitmap> pages;
    std::vector<Tile> tiles;
    for (const auto& [name, sprite] : index.at("sprites").items()) {
        if (!name.starts_with(prefix)) continue;
        const size_t page = sprite.at("page");
        // Pages are kept by number, so one that many sprites share is loaded once.
        if (!pages.contains(page)) pages[page] = Bitmap::Load(folder / index["pages"][page]["file"].get<std::string>());
        const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
        // Bounds are measured from the pivot with y up, so the pivot lies -left from the left edge
        // and `top` from the upper one.
        const auto [left, bottom, right, top] = sprite.at("bounds").get<std::array<double, 4>>();
        // A sprite too wide for a row is shrunk to fit between the gaps. Otherwise bounds from -20
        // to 60 at scale 4 give a width of 320 with the pivot at 80.
        const double fit = std::min(scale, (kWidth - 2 * kGap) / (right - left));
        tiles.push_back({name, pages[page].Cropped({x, y, width, height}), (right - left) * fit, (top - bottom) * fit,
                         -left * fit, top * fit});
    }
    if (tiles.empty()) throw std::runtime_error("no sprite's name starts with " + prefix);
    return tiles;
}

/// Sets the tiles in rows, and returns the height that they take.
double Flow(std::vector<Tile>& tiles) {
    // `x` and `y` are where the next tile goes. `bottom` is the lowest edge so far with its gap,
    // and so the top of the next row.
    double x = kGap, y = kGap, bottom = 0;
    for (Tile& tile : tiles) {
        // A short sprite with a long name takes the room of its label: 20 letters reserve 146
        // pixels.
        const double width = std::max(tile.width, tile.name.size() * kLetterWidth);
        if (x + width > kWidth) {
            x = kGap;
            y = bottom;
        }
        tile.x = x;
        tile.y = y + kLabelHeight;
        x += std::ceil(width) + kGap;
        bottom = std::max(bottom, std::ceil(tile.y + tile.height) + kGap);
    }
    return bottom;
}

void Draw(cairo_t* painter, const Tile& tile) {
    cairo_save(painter);
    cairo_translate(painter, tile.x, tile.y);
    cairo_set_source_rgb(painter, 1, 1, 1);
    // The origin is now the sprite's top left corner, so the label goes above it, in the strip
    // that Flow kept free.
    cairo_move_to(painter, 0, -4);
    cairo_show_text(painter, tile.name.c_str());

    // The scale is confined to the sprite, so that the pivot's dot keeps its radius of 2 pixels.
    cairo_save(painter);
    cairo_scale(painter, tile.width / tile.bitmap.width, tile.height / tile.bitmap.height);
    cairo_set_source_surface(painter, tile.bitmap.AsSurface().get(), 0, 0);
    cairo_paint(painter);
    cairo_restore(painter);

    cairo_set_source_rgb(painter, 1, 0, 1);
    // The label leaves a current point behind, and cairo would join the arc to it with a line.
    cairo_new_path(painter);
    cairo_arc(painter, tile.pivotX, tile.pivotY, 2, 0, 2 * std::numbers::pi);
    cairo_fill(painter);
    cairo_restore(painter);
}

}  // namespace

void Preview(const std::filesystem::path& folder, const std::string& prefix, double scale,
             const std::filesystem::path& output) {
    std::vector<Tile> tiles = LoadTiles(folder, prefix, scale);
    Bitmap picture(kWidth, Flow(tiles));
    const Painter painter = picture.Paint();
    cairo_set_source_rgb(painter.get(), 0.42, 0.5, 0.52);
    cairo_paint(painter.get());
    cairo_select_font_face(painter.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter.get(), 12);
    for (const Tile& tile : tiles) Draw(painter.get(), tile);
    picture.Save(output);
}

}  // namespace Brindlecove::Atlas
