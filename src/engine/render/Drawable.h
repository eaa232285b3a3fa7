#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

class DrawQueue;
class SpriteRenderer;

/// What a drawable inherits from the camera, or from the canvas and the groups above it.
struct DrawContext {
    DrawList& list;
    /// From world space to screen pixels.
    Affine view;
    Color tint = kWhite;
    /// Inside a button that cannot be pressed.
    bool disabled = false;
};

/// Anything that is seen. On the field, drawables are sorted by layer, order and depth; under a canvas they are drawn
/// in hierarchy order, one to an object.
class Drawable : public Component {
public:
    Color color = kWhite;
    /// Adds light instead of covering what is behind.
    bool additive = false;
    int sortingLayer = 0, sortingOrder = 0;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Draw(const DrawContext& context) = 0;

    void OnEnabled() override;

protected:
    Paint PaintIn(const DrawContext& context) const {
        const Color shade = color * context.tint;
        return IsWhite(shade) ? Paint::White(additive) : Paint(shade, additive);
    }

private:
    friend class DrawQueue;
    const DrawQueue* queue = nullptr;
};

/// Drawables that are sorted among each other.
class DrawQueue {
public:
    void Add(Drawable& drawable);
    /// With `betweenSteps`, what moves in physics steps is drawn where it is at this instant.
    void Draw(const DrawContext& context, bool betweenSteps);

private:
    struct Entry {
        /// The sorting layer and order in one number, which orders as the pair would, then the world depth, negated:
        /// the deepest comes first.
        using Key = std::pair<std::int64_t, float>;
        Key key;
        /// Only while its existence lasts.
        Drawable* drawable;
        /// The drawable's, beside it in the same 16 bytes, which never straddle a cache line: reading the object's
        /// place costs no second cache miss for the entry.
        const SceneObject* object;
        Lifetime::Token existence;
        /// The same drawable when it is a sprite, as most are, which is then drawn without a virtual call.
        SpriteRenderer* sprite;
    };

    static_assert(offsetof(Entry, drawable) % 16 == 0 &&
                  offsetof(Entry, object) == offsetof(Entry, drawable) + sizeof(void*) && sizeof(Entry) % 16 == 0);

    /// The drawable, unless it has gone or left this queue, which then lets go of it.
    Drawable* Held(const Entry& entry);
    void Prune();

    std::vector<Entry> entries;
};

/// What lies below it is drawn over the field, in hierarchy order, by whoever keeps it: the field leaves those
/// drawables alone. A canvas is one.
class Overlay : public Component {};

/// Draws all below it as one thing, sorted among themselves: two figures then overlap whole and never limb by limb, and
/// a figure can stand on a canvas. Its colour tints them all.
class SortingGroup : public Drawable {
public:
    void Draw(const DrawContext& context) override;

    DrawQueue members;
};

}  // namespace Brindlecove::Engine
