/*
 * Gathers quads as four vertices each, in drawing order, and counts them into batches. A batch
 * stores no starting place, so vertices and batches must grow and shrink together.
 */
#include "engine/render/DrawList.h"

namespace Brindlecove::Engine {

Paint::Paint(Color color, bool additive) {
    // Most of what is drawn is plain white, which needs no arithmetic.
    if (color == kWhite) {
        *this = White(additive);
        return;
    }
    // Clamping keeps the result within a byte: full red at half alpha gives 128, and no sum
    // exceeds 255.5.
    color = glm::clamp(color, 0.f, 1.f);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and done for every quad.
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(channel * color.a * 255 + 0.5f); };
    rgba = Bytes(byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1));
}

void DrawList::Begin(Vec2 screenSize) {
    vertices.clear();
    batches.clear();
    clip = {{}, screenSize};
}

void DrawList::Add(const Region& region, const Affine& toScreen, Paint paint) {
    if (paint.IsInvisible()) return;
    const auto& [page, uv, bounds] = region;
    const Vec2 corner = toScreen * bounds.min;
    const Vec2 across = toScreen.x * bounds.Size().x, up = toScreen.y * bounds.Size().y;
    Add(page, {{{corner, paint, uv.min},
                {corner + across, paint, {uv.max.x, uv.min.y}},
                {corner + across + up, paint, uv.max},
                {corner + up, paint, {uv.min.x, uv.max.y}}}});
}

void DrawList::Rewind(const Mark& mark) {
    vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(mark.vertices), vertices.end());
    batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(mark.batches), batches.end());
    // The last batch left may have grown since the mark: marked at 3 quads and now at 5, it goes
    // back to 3.
    if (!batches.empty()) batches.back().quads = mark.lastQuads;
}

void DrawList::Add(int page, const std::array<Vertex, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    const Rect extent{glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
                      glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
    // A quad partly inside the clip is kept whole, and its batch carries the clip along.
    if (a.paint.IsInvisible() || extent.Intersection(clip).IsEmpty()) return;

    // Only the last batch may take the quad, or it would slip beneath what was drawn between:
    // pages 0, 1, 0 make three batches.
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip)
        batches.push_back({page, clip, 0});
    ++batches.back().quads;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

}  // namespace Brindlecove::Engine
