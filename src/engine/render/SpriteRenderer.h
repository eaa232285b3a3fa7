#pragma once

#include "engine/render/Drawable.h"

namespace Brindlecove::Engine {

/// Shows a sprite at its object, in world units.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}) { SetSprite(sprite); }

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value.Checked(); }

    bool flipX = false;
    /// How white a hit has made it, from 0 to 1.
    float flashAmount = 0;
    /// Repeats sideways, as far as the view reaches.
    bool tiled = false;

    /// What it covers about its object, in world units.
    Rect LocalBounds() const;

    void Draw(const DrawContext& context) override { DrawAt(context, Object().ToWorld()); }
    /// The same, where its object stands is already known. The field draws most of its sprites this way.
    [[gnu::always_inline]] void DrawAt(const DrawContext& context, const Affine& toWorld) {
        if (!sprite) return;
        Affine toScreen = context.view * toWorld;
        toScreen.x /= flipX ? -kArtUnitsPerWorldUnit : kArtUnitsPerWorldUnit;
        toScreen.y /= kArtUnitsPerWorldUnit;
        if (tiled) return DrawTiles(context, toScreen);
        context.list.Add(sprite->picture, toScreen, PaintIn(context));
        if (flashAmount > 0 && sprite->flash) DrawFlash(context, toScreen);
    }

private:
    void DrawTiles(const DrawContext& context, const Affine& toScreen) const;
    void DrawFlash(const DrawContext& context, const Affine& toScreen) const;

    Sprite sprite;
};

}  // namespace Brindlecove::Engine
