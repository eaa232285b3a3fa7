/*
 * Turns the sprites of an SVG sheet into bitmaps and entries in a JSON index. CutSheet walks the
 * sprites and their variants, and CutSprite isolates each pair in a document of its own and draws
 * it, either by its data-box or trimmed to its paint. Both ways go through Draw, which reframes
 * that document by way of Open, so it can be measured and drawn many times. The area that comes
 * back with the bitmap then gives the bounds, the slice and a centred pivot. A failure is thrown
 * and ends the whole sheet.
 */
#include "SheetCutter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

#include "Sheet.h"
#include "SvgAttributes.h"

namespace Brindlecove::Atlas {
namespace {

/// A rectangle on the sheet, in art units with y down.
using Area = RsvgRectangle;
using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

struct Point {
    double x, y;
};

// `area` is the part of the sheet that the bitmap covers, so the two must be cropped together.
struct Cut {
    Bitmap bitmap;
    Area area;
};

// `suffix` goes after the sprite's id, and an empty `palette` names none.
struct Variant {
    std::string suffix, palette;
};

// In pixels, for each side. It also ends the loop in DrawTrimmed, whose margin would otherwise
// keep growing.
constexpr int kLargestCanvas = 8192;

// Takes ownership of the error. The message is copied first, because g_error_free releases it too.
void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// Hands the document to librsvg, framed on `view`.
Drawing Open(pugi::xml_document& document, Area view) {
    pugi::xml_node svg = document.document_element();
    // The old frame goes first, so a second call on the same document does not leave an attribute
    // twice.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) svg.remove_attribute(name);
    svg.append_attribute("viewBox") = fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height).c_str();
    // The pixel size is rounded, so its shape can differ a little from the view's. With "none" the
    // view is stretched to fill it and leaves no empty strip at a side.
    svg.append_attribute("preserveAspectRatio") = "none";
    if (!svg.attribute("xmlns:xlink")) svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    GError* error = nullptr;
    Drawing drawing(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                    g_object_unref);
    Check(error);
    return drawing;
}

// Draws `area` at `density` pixels to the unit. Each side is rounded and is at least one pixel:
// 10.3 units at density 2 give 21.
Bitmap Draw(pugi::xml_document& document, Area area, double density) {
    const Area viewport{0, 0, std::max(1.0, std::round(area.width * density)),
                        std::max(1.0, std::round(area.height * density))};
    if (viewport.width > kLargestCanvas || viewport.height > kLargestCanvas) {
        throw std::runtime_error(fmt::format("{}x{} pixels is too large", viewport.width, viewport.height));
    }
    Bitmap bitmap(viewport.width, viewport.height);
    GError* error = nullptr;
    rsvg_handle_render_document(Open(document, area).get(), bitmap.Paint().get(), &viewport, &error);
    Check(error);
    return bitmap;
}

// The viewport and the view box have the same size, so one pixel is one art unit and the ink needs
// no scaling. The null id asks for the whole document.
Area MeasureInk(pugi::xml_document& document) {
    const Area viewport{0, 0, 1000, 1000};
    Area ink{}, outline{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(document, viewport).get(), nullptr, &viewport, &ink, &outline, &error);
    Check(error);
    return ink;
}

/// A blur or a shadow reaches beyond the measured ink, so the margin grows until the paint stays clear of the edge.
Cut DrawTrimmed(pugi::xml_document& document, double density) {
    const Area ink = MeasureInk(document);
    // The margin is in pixels: 8, 32, 128 and so on. If the paint never comes clear of the edge,
    // Draw throws once a side passes kLargestCanvas.
    for (int margin = 8;; margin *= 4) {
        // Rounding in pixels keeps the frame on the pixel grid: ink at 10.3 with density 2 gives
        // floor(20.6) - 8 = 12 pixels, so the area starts at 6.
        const Area area{(std::floor(ink.x * density) - margin) / density,
                        (std::floor(ink.y * density) - margin) / density,
                        (std::ceil(ink.width * density) + 2 * margin) / density,
                        (std::ceil(ink.height * density) + 2 * margin) / density};
        const Bitmap bitmap = Draw(document, area, density);
        const PixelRect paint = bitmap.PaintedArea();
        // A palette may hide a whole ornament, and its sprite must still exist.
        if (paint.width == 0) return {Bitmap(2, 2), {ink.x, ink.y, 2 / density, 2 / density}};
        if (paint.x >= 0 && paint.y >= 0 && paint.x + paint.width <= bitmap.width &&
            paint.y + paint.height <= bitmap.height) {
            return {bitmap.Cropped(paint),
                    {area.x + paint.x / density, area.y + paint.y / density, paint.width / density,
                     paint.height / density}};
        }
    }
}

/// From the coordinates of an element's children to the sheet's.
cairo_matrix_t ToSheet(pugi::xml_node element) {
    // Works outwards from the element's own transform. cairo_matrix_multiply applies its first
    // matrix first, so each parent acts after its child.
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    for (; element; element = element.parent()) {
        const cairo_matrix_t step = ParseTransform(element.attribute("transform").value());
        cairo_matrix_multiply(&matrix, &matrix, &step);
    }
    return matrix;
}

Point Transformed(const cairo_matrix_t& matrix, Point point) {
    cairo_matrix_transform_point(&matrix, &point.x, &point.y);
    return point;
}

Cut DrawBox(pugi::xml_document& document, const std::vector<double>& box, const cairo_matrix_t& toSheet,
            double density) {
    if (box[2] <= 0 || box[3] <= 0) throw std::runtime_error("data-box is empty");
    // The box is in the sprite's own coordinates and may be turned on the sheet, so the area is
    // the upright rectangle round it. A quarter turn makes a box of 10 by 20 into an area of 20 by
    // 10. Nothing is trimmed, so empty space in the box stays.
    const Point centre = Transformed(toSheet, {box[0] + box[2] / 2, box[1] + box[3] / 2});
    const double width = std::abs(toSheet.xx) * box[2] + std::abs(toSheet.xy) * box[3];
    const double height = std::abs(toSheet.yx) * box[2] + std::abs(toSheet.yy) * box[3];
    const Area area{centre.x - width / 2, centre.y - height / 2, width, height};
    return {Draw(document, area, density), area};
}

// Gives a point in the sprite's own coordinates. Without a data-pivot the value is empty and
// Numbers throws. The centre is taken from the area, which lies on the sheet, so the matrix has to
// be inverted, and it is passed by value for that.
Point Pivot(pugi::xml_node sprite, Area area, cairo_matrix_t toSheet) {
    const pugi::xml_attribute attribute = sprite.attribute("data-pivot");
    if (attribute.value() != std::string_view("center")) {
        const auto numbers = Numbers(attribute, 2);
        return {numbers[0], numbers[1]};
    }
    cairo_matrix_invert(&toSheet);
    return Transformed(toSheet, {area.x + area.width / 2, area.y + area.height / 2});
}

std::vector<double> Slice(pugi::xml_node sprite, Area area) {
    if (!sprite.attribute("data-box")) throw std::runtime_error("data-slice needs a data-box");
    const auto box = Numbers(sprite.attribute("data-box"), 4), slice = Numbers(sprite.attribute("data-slice"), 4);
    if (slice[0] + slice[2] > box[2] || slice[1] + slice[3] > box[3]) {
        throw std::runtime_error("data-slice is larger than data-box");
    }
    // The sheet may scale the box, and the slice must follow: if a box 40 wide covers 60, a slice
    // of 10 becomes 15.
    const double scaleX = area.width / box[2], scaleY = area.height / box[3];
    return {slice[0] * scaleX, slice[1] * scaleY, slice[2] * scaleX, slice[3] * scaleY};
}

// The word "red:blue" gives the suffix "-red" and the palette "blue", while "red" alone gives
// "-red" and "red". With no words there is one variant with neither, so the sprite is drawn once
// under its plain id.
std::vector<Variant> Variants(pugi::xml_node sprite) {
    std::vector<Variant> variants;
    for (const std::string& word : Words(Inherited(sprite, "data-variants").value())) {
        const size_t colon = word.find(':');
        variants.push_back({"-" + word.substr(0, colon), colon == word.npos ? word : word.substr(colon + 1)});
    }
    if (variants.empty()) variants.emplace_back();
    return variants;
}

void CutSprite(const Sheet& sheet, pugi::xml_node sprite, const std::string& palette, const std::string& name,
               Cutout& cutout) {
    if (cutout.index["sprites"].contains(name)) throw std::runtime_error("another sprite has this name");
    // Only a missing density counts as 1. Text that is no number reads as 0 and is refused below.
    const double density = Inherited(sprite, "data-density").as_double(1);
    if (density <= 0) throw std::runtime_error("data-density must be above 0");

    pugi::xml_document document;
    const cairo_matrix_t toSheet = ToSheet(sheet.Isolate(sprite, palette, document));
    const pugi::xml_attribute box = sprite.attribute("data-box");
    auto [bitmap, area] = box ? DrawBox(document, Numbers(box, 4), toSheet, density) : DrawTrimmed(document, density);

    // `origin` is the pivot's place on the sheet, which the bounds are measured from.
    const Point pivot = Pivot(sprite, area, toSheet), origin = Transformed(toSheet, pivot);
    nlohmann::json& entry = cutout.index["sprites"][name];
    entry["pivot"] = {pivot.x, pivot.y};
    // Left, bottom, right and top as seen from the pivot, with y turned to point up. An area of 30
    // by 40 at (10, 20) with its origin at (25, 60) gives -15, 0, 15, 40.
    entry["bounds"] = {area.x - origin.x, origin.y - area.y - area.height, area.x + area.width - origin.x,
                       origin.y - area.y};
    if (sprite.attribute("data-slice")) entry["slice"] = Slice(sprite, area);

    const std::string page = Inherited(sprite, "data-page").as_string("main");
    entry["page"] = page;
    // The name holds a slash, which the pointer escapes when it becomes text: "pig/ear" turns into
    // "/sprites/pig~1ear".
    const auto pointer = nlohmann::json::json_pointer("/sprites") / name;
    if (Inherited(sprite, "data-flash").as_bool()) {
        // The silhouette must be taken before the bitmap is moved away below.
        cutout.pictures.push_back({page, (pointer / "flash").to_string(), bool(box), bitmap.Silhouette()});
    }
    cutout.pictures.push_back({page, (pointer / "rect").to_string(), bool(box), std::move(bitmap)});
}

}  // namespace

Cutout CutSheet(const std::filesystem::path& file, const std::filesystem::path& sharedFile) {
    // Declared outside the try so that the handler can read it. It names the file alone until the
    // first sprite is reached.
    std::string culprit = file.string();
    try {
        const Sheet sheet(file, sharedFile);
        Cutout cutout;
        cutout.index["sprites"] = nlohmann::json::object();
        for (const pugi::xml_node sprite : sheet.Sprites()) {
            for (const Variant& variant : Variants(sprite)) {
                const std::string id = sprite.attribute("id").value() + variant.suffix;
                culprit = file.string() + ": " + id;
                CutSprite(sheet, sprite, variant.palette, file.stem().string() + "/" + id, cutout);
            }
        }
        return cutout;
    } catch (const std::exception& error) {
        throw std::runtime_error(culprit + ": " + error.what());
    }
}

}  // namespace Brindlecove::Atlas
