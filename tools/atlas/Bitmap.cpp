/*
 * Moves pictures between PNG files and memory, and finds, crops, pastes and shrinks what is
 * painted on them. It all works on one vector of words, which libpng fills and reads directly and
 * cairo draws into through AsSurface and Paint. Cairo gets no copy, so a Bitmap has to outlive its
 * surfaces and painters, and its vector must not be resized meanwhile.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Brindlecove::Atlas {
namespace {

// Cairo's pixel is a native 32-bit word, so its bytes lie in memory as B, G, R, A on a
// little-endian machine and as A, R, G, B on a big-endian one.
constexpr png_uint_32 kPngFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

void Check(int succeeded, const png_image& image, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&image, file.c_str()), image, file);
    image.format = kPngFormat;
    Bitmap bitmap(image.width, image.height);
    Check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image, file);
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = kPngFormat,
                    .flags = PNG_IMAGE_FLAG_FAST};
    Check(png_image_write_to_file(&image, file.c_str(), false, pixels.data(), 0, nullptr), image, file);
}

PixelRect Bitmap::PaintedArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!At(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Paint in columns 3 to 5 gives left 2 and width 5. Paint on the picture's border puts the
    // area partly outside, at -1, which Cropped allows for.
    return {left - 1, top - 1, right - left + 3, bottom - top + 3};
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap result(area.width, area.height);
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
            result.At(x - area.x, y - area.y) = At(x, y);
        }
    }
    return result;
}

Bitmap Bitmap::Silhouette() const {
    // Rounds up, so a width of 5 becomes 3 and is scaled by 0.6.
    Bitmap result((width + 1) / 2, (height + 1) / 2);
    {
        const Painter painter = result.Paint();
        cairo_scale(painter.get(), double(result.width) / width, double(result.height) / height);
        cairo_set_source_rgb(painter.get(), 1, 1, 1);
        cairo_mask_surface(painter.get(), AsSurface().get(), 0, 0);
    }
    return result;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
    for (int y = -extrusion; y < source.height + extrusion; ++y) {
        for (int x = -extrusion; x < source.width + extrusion; ++x) {
            // Clamping repeats the nearest edge pixel. At checks no range, so the caller must
            // leave room for the extrusion.
            At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

Surface Bitmap::AsSurface() const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

// cairo_create takes its own reference to the surface, so the temporary one can go at the end of
// this line.
Painter Bitmap::Paint() { return {cairo_create(AsSurface().get()), cairo_destroy}; }

}  // namespace Brindlecove::Atlas
