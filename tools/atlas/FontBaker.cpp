/*
 * Turns a font file into a cutout with two white pictures of each visible character, one plain and
 * one grown by the outline. BakeFont opens the font twice, writes the common measures, and sends
 * font characters through BakeGlyph and hand-drawn signs through BakeSign. Both end in AddGlyph,
 * which crops the two pictures, records their bounds in ems and queues them for the packer.
 * SDL_ttf has to be started before a font is opened.
 */
#include "FontBaker.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace Brindlecove::Atlas {
namespace {

constexpr int kEm = 80;
// 8 pixels, or a tenth of an em, on every side.
constexpr int kOutline = kEm / 10;
constexpr std::u32string_view kBeyondAscii = U"…’‘“”×–—•·°é©≥";
constexpr const char* kPage = "main";

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Metrics {
    int left, right, bottom, top, advance;
};

double Ems(int pixels) { return double(pixels) / kEm; }

Font Open(const std::filesystem::path& file, int outline) {
    Font font(TTF_OpenFont(file.c_str(), kEm), TTF_CloseFont);
    if (!font) throw std::runtime_error(file.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(font.get(), outline);
    return font;
}

Metrics Measure(TTF_Font* font, char32_t character) {
    Metrics m{};
    // Asking first matters because a font draws a substitute for a character that it lacks, which
    // would otherwise be baked without an error.
    if (!TTF_GlyphIsProvided32(font, character) ||
        TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance) != 0) {
        throw std::runtime_error(fmt::format("the font lacks U+{:04X}", uint32_t(character)));
    }
    return m;
}

/// The character on a line of its own, as tall as the font.
Bitmap Render(TTF_Font* font, char32_t character) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255});
    if (!surface) throw std::runtime_error(TTF_GetError());
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch is in bytes and may include padding, so rows are found by it and not by the
        // width.
        const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        // Blended text has its coverage in the alpha byte. A coverage of 0x80 becomes 0x80808080,
        // which is white with its alpha premultiplied.
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = Bitmap::White(row[x] >> 24);
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

nlohmann::json& Entry(char32_t character, Cutout& cutout) {
    // The brackets create whatever level is missing, so the first use for a character also makes
    // its entry.
    return cutout.index["font"]["glyphs"][std::to_string(uint32_t(character))];
}

/// `plain` has its top left corner at (`left`, `top`) from the pen; `grown` is larger by the outline on every side.
void AddGlyph(char32_t character, const Bitmap& plain, const Bitmap& grown, int left, int top, Cutout& cutout) {
    // The paint is measured on the plain picture alone, so that both crops come from the same
    // rectangle.
    const PixelRect paint = plain.PaintedArea();
    const auto add = [&](const Bitmap& bitmap, int grow, const char* rect, const char* bounds) {
        // The corner stays the same for both, because `grown` has the glyph shifted right and down
        // by the outline. With paint at x = 5 and 30 wide, the grown crop also starts at 5 but is
        // 46 wide.
        const PixelRect area{paint.x, paint.y, paint.width + 2 * grow, paint.height + 2 * grow};
        // From the pen, that same grown crop starts 8 pixels further left and 8 higher than the
        // plain one, hence the terms with `grow`.
        const int x = left + area.x - grow, y = top - area.y + grow;
        // The order is left, bottom, right, top. `y` is the upper edge here, since this axis
        // points up while the rows of the bitmap run down.
        Entry(character, cutout)[bounds] = {Ems(x), Ems(y - area.height), Ems(x + area.width), Ems(y)};
        cutout.pictures.push_back(
            {kPage, fmt::format("/font/glyphs/{}/{}", uint32_t(character), rect), false, bitmap.Cropped(area)});
    };
    add(plain, 0, "rect", "bounds");
    add(grown, kOutline, "outlineRect", "outlineBounds");
}

void BakeGlyph(TTF_Font* font, TTF_Font* stroked, char32_t character, Cutout& cutout) {
    const Metrics metrics = Measure(font, character);
    Entry(character, cutout)["advance"] = Ems(metrics.advance);
    // A space has no paint to crop, so it gets an advance and no pictures.
    if (character == U' ') return;

    // The stroked font draws only a band along the glyph's edge; the glyph itself fills it.
    const Bitmap plain = Render(font, character);
    Bitmap grown = Render(stroked, character);
    const Painter painter = grown.Paint();
    // The stroked picture has a border of kOutline round the glyph, so the plain one is moved by
    // that much to land in the middle of its band.
    cairo_set_source_surface(painter.get(), plain.AsSurface().get(), kOutline, kOutline);
    cairo_paint(painter.get());
    // The picture is taken to start at the pen and the ascent, or further out where the glyph
    // itself does: a left edge of -3 makes it start at -3.
    AddGlyph(character, plain, grown, std::min(metrics.left, 0), std::max(TTF_FontAscent(font), metrics.top), cutout);
}

/// A sign that the font lacks, as a pen's path in pixels: one em wide, with the baseline at y = kEm.
struct Sign {
    char32_t character;
    void (*trace)(cairo_t*);
};

constexpr int kSignWeight = 11;
constexpr Sign kSigns[] = {{U'→',
                            [](cairo_t* pen) {
                                cairo_move_to(pen, 12, 51);
                                cairo_line_to(pen, 66, 51);
                                cairo_move_to(pen, 49, 33);
                                cairo_line_to(pen, 67, 51);
                                cairo_line_to(pen, 49, 69);
                            }},
                           {U'∞', [](cairo_t* pen) {
                                // The two loops meet at (40, 51). Their control points lie 42 to
                                // either side of it and 50 above and below, so the halves mirror
                                // each other.
                                cairo_move_to(pen, 40, 51);
                                cairo_curve_to(pen, 82, 1, 82, 101, 40, 51);
                                cairo_curve_to(pen, -2, 1, -2, 101, 40, 51);
                            }}};

void BakeSign(const Sign& sign, Cutout& cutout) {
    const auto stroke = [&](int grow) {
        Bitmap bitmap(kEm + 2 * grow, kEm + 2 * grow);
        const Painter pen = bitmap.Paint();
        cairo_translate(pen.get(), grow, grow);
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        // A stroke widens by half of what is added on each side, so 11 becomes 27 to grow the
        // shape by 8. The round caps carry the same growth past the ends of the lines.
        cairo_set_line_width(pen.get(), kSignWeight + 2 * grow);
        cairo_set_line_cap(pen.get(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        sign.trace(pen.get());
        cairo_stroke(pen.get());
        return bitmap;
    };
    Entry(sign.character, cutout)["advance"] = 1;
    // The box starts at the pen and its top is one em above the baseline, which gives 0 and kEm.
    AddGlyph(sign.character, stroke(0), stroke(kOutline), 0, kEm, cutout);
}

}  // namespace

Cutout BakeFont(const std::filesystem::path& file) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    // The outline is a setting of the font object, so two of them are kept open instead of
    // switching one back and forth.
    const Font plain = Open(file, 0), stroked = Open(file, kOutline);

    Cutout cutout;
    // This sets the whole font object, so it has to come before the glyphs are added beneath it.
    // SDL_ttf gives the descent as a negative number, and it is stored as a positive one.
    cutout.index["font"] = {{"page", kPage},
                            {"ascent", Ems(TTF_FontAscent(plain.get()))},
                            {"descent", Ems(-TTF_FontDescent(plain.get()))},
                            {"capHeight", Ems(Measure(plain.get(), U'H').top)}};
    for (char32_t character = U' '; character <= U'~'; ++character) {
        BakeGlyph(plain.get(), stroked.get(), character, cutout);
    }
    for (const char32_t character : kBeyondAscii) BakeGlyph(plain.get(), stroked.get(), character, cutout);
    for (const Sign& sign : kSigns) BakeSign(sign, cutout);
    return cutout;
}

}  // namespace Brindlecove::Atlas
