/*
 * Works in the sprite's art units: the transform that DrawAt hands over already holds the flip and
 * the scale to screen.
 */
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    return Affine::From({}, 0, Vec2{flipX ? -1 : 1, 1} / kArtUnitsPerWorldUnit) * sprite->picture.bounds;
}

// Needs a sprite that has a flash region, which DrawAt checks first.
void SpriteRenderer::DrawFlash(const DrawContext& context, const Affine& toScreen) const {
    context.list.Add(*sprite->flash, toScreen, Paint(WithAlpha(kWhite, flashAmount * color.a * context.tint.a)));
}

void SpriteRenderer::DrawTiles(const DrawContext& context, const Affine& toScreen) const {
    const Rect seen = toScreen.Inverse() * context.list.clip;
    const Rect& bounds = sprite->picture.bounds;
    const float width = bounds.Size().x;
    Region tile = sprite->picture;
    // With a tile from -50 to 50 and a view starting at 120, floor(170 / 100) gives 1, so the
    // first tile spans 50 to 150 and covers the view's left edge.
    for (auto i = static_cast<int>(std::floor((seen.min.x - bounds.min.x) / width));; ++i) {
        tile.bounds.min.x = bounds.min.x + width * i;
        tile.bounds.max.x = bounds.max.x + width * i;
        if (tile.bounds.min.x >= seen.max.x) return;
        context.list.Add(tile, toScreen, PaintIn(context));
    }
}

}  // namespace Brindlecove::Engine
