#pragma once

#include "engine/render/Drawable.h"

namespace Brindlecove::Engine {

/// A sprite laid over its object's rectangle. A nine-slice keeps its borders as they were drawn.
class Image : public Drawable {
public:
    enum class Fit {
        Stretch,
        /// As large as fits, in its own proportions.
        Contain,
        /// In its own proportions and large enough to cover, with the rest cut off.
        Cover,
        /// Repeated at its own size, from the top left.
        Tile
    };
    enum class FillFrom { Left, TopClockwise };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Stretch) : fit(fit) { SetSprite(sprite); }

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value.Checked(); }
    /// Shown in its place inside a button that cannot be pressed.
    Sprite disabledSprite;

    Fit fit;
    /// How much of it is shown, from 0 to 1. A nine-slice gets shorter and keeps its ends; anything else is cut.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// The size of an art unit, for borders and tiles. On the field it is a hundredth.
    float artScale = 1;
    /// Keeps touches from what is behind it. They go to the control above it, if there is one.
    bool blocksTouch = false;

    void Draw(const DrawContext& context) override;

private:
    Sprite sprite;
};

}  // namespace Brindlecove::Engine
