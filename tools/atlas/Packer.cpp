/*
 * Gathers the cutouts, arranges their pictures on pages and writes the pages with one merged
 * index. Pack groups the pictures by page name; ComposePage asks BestLayout for positions, pastes
 * the pictures and fills in their rectangles. BestLayout tries Arrange at a range of widths and
 * keeps the smallest result. Sizes are in pixels outside Arrange and in cells within it. Page
 * names give way to page numbers at the end, once all the numbers are known.
 */
#include "Packer.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <fstream>
#include <optional>

#include "Cutout.h"

namespace Brindlecove::Atlas {
namespace {

/// Pictures are packed in whole cells, each one texel of the smallest mip level, so that no two share a texel.
constexpr int kCell = 4;
constexpr int kWidestPage = 4096, kTallestPage = 8192, kWidthStep = 256;
constexpr double kMegabyte = 1 << 20;
constexpr int kBudgetMegabytes = 96;

// The size is what the pictures really take up, in pixels. The cells stand in the same order as
// the pictures they were made for.
struct Layout {
    int width = 0, height = 0;
    std::vector<stbrp_rect> cells;
};

// An extruded picture gets a whole cell on each side to repeat its edge into. Others get half a
// cell, so two neighbours have at least 4 clear pixels between them.
int Margin(const Picture& picture) { return picture.extrude ? kCell : kCell / 2; }

std::optional<Layout> Arrange(const std::vector<Picture>& pictures, int width, int height) {
    Layout layout;
    for (const Picture& picture : pictures) {
        // Rounds up to whole cells: a plain picture 50 pixels wide needs 54 with its margins,
        // which makes 14 cells or 56 pixels.
        const auto cells = [&](int pixels) { return (pixels + 2 * Margin(picture) + kCell - 1) / kCell; };
        layout.cells.push_back({.w = cells(picture.bitmap.width), .h = cells(picture.bitmap.height)});
    }
    stbrp_context context;
    // With a node for every cell of the width, stb_rect_pack does not run out of them.
    std::vector<stbrp_node> nodes(width / kCell);
    stbrp_init_target(&context, width / kCell, height / kCell, nodes.data(), nodes.size());
    // The result is zero unless every rectangle found a place. The packer sorts them as it works
    // but puts them back in order, and ComposePage relies on that to match them by number.
    if (!stbrp_pack_rects(&context, layout.cells.data(), layout.cells.size())) return std::nullopt;
    for (const stbrp_rect& cell : layout.cells) {
        // Trims the page to the furthest edge in use, so a try at width 1024 may end up narrower.
        // The result is still a multiple of kCell.
        layout.width = std::max(layout.width, (cell.x + cell.w) * kCell);
        layout.height = std::max(layout.height, (cell.y + cell.h) * kCell);
    }
    return layout;
}

/// The layout that wastes least. A page is taller than the widest one only if it has to be.
Layout BestLayout(const std::string& page, const std::vector<Picture>& pictures) {
    for (const int height : {kWidestPage, kTallestPage}) {
        std::optional<Layout> best;
        for (int width = kWidthStep; width <= kWidestPage; width += kWidthStep) {
            const auto layout = Arrange(pictures, width, height);
            // Areas are compared after trimming. On a tie the earlier try stays, which had the
            // narrower limit.
            if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = layout;
        }
        if (best) return *best;
    }
    // Nothing fitted, so a picture that could not fit at any width is looked for first, to name it
    // in the error.
    for (const Picture& picture : pictures) {
        if (picture.bitmap.width + 2 * Margin(picture) > kWidestPage) {
            throw std::runtime_error(picture.entry + " is wider than a page: lower its data-density");
        }
    }
    throw std::runtime_error(fmt::format("the page {} does not fit in {}x{}", page, kWidestPage, kTallestPage));
}

Bitmap ComposePage(const std::string& name, const std::vector<Picture>& pictures, nlohmann::json& index) {
    const Layout layout = BestLayout(name, pictures);
    Bitmap page(layout.width, layout.height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const int margin = Margin(picture);
        // Cell 3 with a margin of 2 puts the picture at pixel 14.
        const int x = layout.cells[i].x * kCell + margin, y = layout.cells[i].y * kCell + margin;
        page.Paste(picture.bitmap, x, y, picture.extrude ? margin : 0);
        // The rectangle leaves out the margin, so the repeated edge pixels are not part of the
        // sprite.
        index[nlohmann::json::json_pointer(picture.entry)] = {x, y, picture.bitmap.width, picture.bitmap.height};
    }
    return page;
}

/// Figures, icons and text are often drawn small. Scenery is only ever enlarged, and needs no mip levels.
bool HasMipmaps(const std::string& page) { return page == "main"; }

double Megabytes(const std::string& page, size_t pixels) {
    // Four bytes to a pixel, and two smaller mip levels where there are any: 1024x1024 takes 4 MB
    // without them and 5.25 MB with them.
    return pixels * 4 * (HasMipmaps(page) ? 1 + 1.0 / 4 + 1.0 / 16 : 1) / kMegabyte;
}

}  // namespace

void Pack(const std::vector<std::filesystem::path>& cutoutFiles, const std::filesystem::path& folder) {
    nlohmann::json index = {{"sprites", nlohmann::json::object()}};
    // A map keeps the names sorted, so page numbers do not depend on the order of the cutout
    // files.
    std::map<std::string, std::vector<Picture>> pages;
    for (const auto& file : cutoutFiles) {
        Cutout cutout = Cutout::Load(file);
        // Objects are merged key by key, so the files add to one another. Where two set the same
        // value, the later one wins.
        index.merge_patch(cutout.index);
        for (Picture& picture : cutout.pictures) pages[picture.page].push_back(std::move(picture));
    }

    std::filesystem::create_directories(folder);
    std::map<std::string, size_t> pageNumbers;
    double total = 0;
    for (const auto& [name, pictures] : pages) {
        const Bitmap page = ComposePage(name, pictures, index);
        page.Save(folder / (name + ".png"));
        // The number is the page's position in the array, so it is taken before the page is
        // appended.
        pageNumbers[name] = index["pages"].size();
        index["pages"].push_back(
            {{"file", name + ".png"}, {"width", page.width}, {"height", page.height}, {"mipmaps", HasMipmaps(name)}});
        fmt::print("{}.png {}x{}: {:.1f} MB\n", name, page.width, page.height, Megabytes(name, page.pixels.size()));
        total += Megabytes(name, page.pixels.size());
    }
    // The budget is for information: going over it does not stop the build.
    fmt::print("The atlas takes {:.1f} MB of texture memory, of a budget of {}.\n", total, kBudgetMegabytes);

    // A name that no picture was packed under has no number, and `at` throws for it.
    for (auto& sprite : index["sprites"]) sprite["page"] = pageNumbers.at(sprite["page"]);
    if (index.contains("font")) index["font"]["page"] = pageNumbers.at(index["font"]["page"]);
    std::ofstream out(folder / "atlas.json");
    if (!(out << index << std::endl)) throw std::runtime_error("cannot write atlas.json in " + folder.string());
}

}  // namespace Brindlecove::Atlas
