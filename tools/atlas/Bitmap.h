#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Brindlecove::Atlas {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture in cairo's own format: one 0xAARRGGBB word to a pixel, alpha premultiplied, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    /// Both keep the alpha premultiplied, which is how the game blends.
    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    static uint32_t White(uint32_t alpha) { return alpha * 0x01010101u; }
    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool Empty() const { return pixels.empty(); }

    /// The paint with one clear pixel round it, for its edge to fade into. Empty if nothing is painted.
    PixelRect PaintedArea() const;
    /// Whatever of `area` lies outside the picture comes out clear.
    Bitmap Cropped(PixelRect area) const;
    /// The white shape of the picture, at half its resolution.
    Bitmap Silhouette() const;
    /// Copies `source` in, and repeats its outermost pixels `extrusion` times on every side.
    void Paste(const Bitmap& source, int left, int top, int extrusion);

    /// Cairo's views of these same pixels.
    Surface AsSurface() const;
    Painter Paint();

    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace Brindlecove::Atlas
