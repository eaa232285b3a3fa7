/*
 * Turns one sprite into textured quads for the draw list. Draw settles which part of the rectangle
 * is covered, then hands it to a Brush, which lives for that one call and carries the transform,
 * paint and picture. Its shapes work in the object's own units with y upwards, and convert to
 * picture coordinates by fractions from 0 to 1.
 */
#include "engine/ui/Image.h"

namespace Brindlecove::Engine {
namespace {

struct Brush {
    DrawList& list;
    Affine toScreen;
    Paint paint;
    const Region& picture;

    /// Lays the picture over one rectangle, and draws as much of it as lies in another.
    void Window(const Rect& over, const Rect& window) const {
        const Rect part = over.Intersection(window);
        if (!part.IsEmpty()) Piece({(part.min - over.min) / over.Size(), (part.max - over.min) / over.Size()}, part);
    }

    void Piece(const Rect& fractions, const Rect& over) const {
        list.Add({picture.page, {picture.uv.At(fractions.min), picture.uv.At(fractions.max)}, over}, toScreen, paint);
    }

    void Slices(const Rect& over, Vec2 low, Vec2 high, float artScale) const {
        // Borders shrink, in proportion, when there is no room for them.
        const Vec2 room = over.Size() / glm::max(low + high, 1e-3f);
        const float scale = std::min({artScale, room.x, room.y});
        const Vec2 size = picture.bounds.Size();
        const Vec2 cuts[]{Vec2{0}, low / size, 1.f - high / size, Vec2{1}};
        const Vec2 edges[]{over.min, over.min + low * scale, over.max - high * scale, over.max};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Piece({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}});
    }

    void Tiles(const Rect& over, Vec2 size) const {
        const glm::ivec2 count = glm::ceil(over.Size() / size);
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                // Rows go down from the top while y points up, so a tile's lower left corner lies
                // one tile further down. Window cuts the last ones: a width of 250 with tiles of
                // 100 takes three, the third half shown.
                const Vec2 corner = over.At({0, 1}) + Vec2{x, -y - 1} * size;
                Window({corner, corner + size}, over);
            }
        }
    }

    void Pie(const Rect& over, float fill) const {
        const auto vertex = [&](Vec2 at) { return DrawList::Vertex{toScreen * over.At(at), paint, picture.uv.At(at)}; };
        const auto rim = [&](float turns) {
            // Dividing by the longer component pushes the ray out to the edge of the unit square:
            // an eighth of a turn lands on the corner (1, 1).
            const Vec2 ray = Direction(90 - 360 * turns);
            return vertex(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        for (int quarter = 0; quarter < fill * 4; ++quarter) {
            const float from = quarter / 4.f;
            // The middle point is the square's corner, so a full quarter is covered exactly. At a
            // fill of 0.3 the second quad starts at 0.25 and both its later points are 0.3, which
            // leaves a triangle.
            list.Add(picture.page, {vertex(Vec2{0.5f}), rim(from), rim(std::min(fill, from + 0.125f)),
                                    rim(std::min(fill, from + 0.25f))});
        }
    }
};

}  // namespace

void Image::Draw(const DrawContext& context) {
    const Sprite shown = context.disabled && disabledSprite.Exists() ? disabledSprite : sprite;
    const Rect& rect = Object().LocalRect();
    // Written as a negation so that a fill that is not a number is turned away too.
    if (!shown || !(fill > 0) || rect.IsEmpty()) return;
    const Brush brush{context.list, context.view * Object().ToWorld(), PaintIn(context), shown->picture};
    if (brush.paint.IsInvisible()) return;

    Rect over = rect;
    if (fit == Fit::Contain || fit == Fit::Cover) {
        const Vec2 ratio = rect.Size() / shown.Size();
        // A 50x50 sprite in a 200x100 rectangle has ratios 4 and 2: Contain makes it 100x100,
        // Cover 200x200.
        const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        over = Rect::Around(rect.Center(), shown.Size() * scale);
    }
    Rect window = over.Intersection(rect);
    const float amount = std::min(fill, 1.f);
    if (fillFrom == FillFrom::TopClockwise) return brush.Pie(over, amount);
    // Tiles and slices below are laid out in this shortened window, while a plain picture keeps
    // its full extent and is cut by it.
    window.max = window.At({amount, 1});

    if (fit == Fit::Tile)
        brush.Tiles(window, shown.Size() * artScale);
    else if (fit == Fit::Stretch && shown->sliceMin + shown->sliceMax != Vec2{})
        brush.Slices(window, shown->sliceMin, shown->sliceMax, artScale);
    else
        brush.Window(over, window);
}

}  // namespace Brindlecove::Engine
