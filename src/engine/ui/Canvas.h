#pragma once

#include "engine/render/Drawable.h"

namespace Brindlecove::Engine {

/// A sheet of interface over the field. It covers the screen, at the scale at which its reference size just fits.
/// A canvas inside another keeps its place there, and only lifts its part of the hierarchy to its own order.
class Canvas : public Overlay {
public:
    explicit Canvas(int order = 0) : order(order) {}

    /// Higher canvases are drawn over lower ones, and are touched first.
    int order;
    static constexpr Vec2 kReferenceSize{1920, 4080};
    Vec2 referenceSize = kReferenceSize;

    /// The size in canvas units that a canvas has on the present screen.
    static Vec2 SizeFor(Vec2 referenceSize);
    void FitScreen();

    void OnCreated() override;
};

/// Fades all that is below it, and can put it out of use or let touches pass through it.
class FadeGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true, blocksTouch = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

/// Hides what its children draw outside its rectangle, and keeps touches there from them.
class Clipper : public Component {};

}  // namespace Brindlecove::Engine
