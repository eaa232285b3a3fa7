#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"

namespace Brindlecove::Engine {

/// A colour as the renderer takes it: multiplied by its alpha. Light that only adds is then a colour with no alpha at
/// all, so that glows need no blend mode, and no draw call, of their own.
struct Paint {
    explicit Paint(Color color, bool additive = false);
    /// The same as Paint(kWhite, additive), for the callers that already know: most of what is drawn is plain white.
    static Paint White(bool additive) {
        // Made as one 32-bit word. Four byte stores that a 32-bit load reads back at once cannot be forwarded to it,
        // and the load waits until they have all reached the cache: a store-forwarding stall for every quad.
        constexpr auto kOpaque = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{255, 255, 255, 255});
        constexpr auto kLight = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{255, 255, 255, 0});
        return Paint(std::bit_cast<std::array<std::uint8_t, 4>>(additive ? kLight : kOpaque));
    }
    // As one word: comparing the arrays would call memcmp for every quad.
    bool IsInvisible() const { return std::bit_cast<std::uint32_t>(rgba) == 0; }

    std::array<std::uint8_t, 4> rgba;

private:
    explicit Paint(std::array<std::uint8_t, 4> bytes) : rgba(bytes) {}
    /// Four bytes made as one word, and so written by one store, which a later 32-bit load takes straight from the
    /// store buffer.
    static constexpr std::array<std::uint8_t, 4> Bytes(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                                       std::uint32_t a) {
        const std::uint32_t word = std::endian::native == std::endian::little ? r | g << 8 | b << 16 | a << 24
                                                                              : a | b << 8 | g << 16 | r << 24;
        return std::bit_cast<std::array<std::uint8_t, 4>>(word);
    }
};

/// One frame's picture as textured quads in screen pixels, back to front. A run of quads that share a page and a clip
/// is one batch, and one draw call.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Paint paint;
        Vec2 uv;
    };
    struct Batch {
        int page;
        Rect clip;
        std::size_t quads;
    };

    void Begin(Vec2 screenSize);

    /// Draws a region over its own bounds.
    void Add(const Region& region, const Affine& toScreen, Paint paint);
    /// Draws any four corners, in order around the quad.
    void Add(int page, const std::array<Vertex, 4>& corners);

    /// How far the picture has come, to go back to.
    struct Mark {
        std::size_t vertices, batches, lastQuads;
    };
    Mark Here() const { return {vertices.size(), batches.size(), batches.empty() ? 0 : batches.back().quads}; }
    /// Forgets what was drawn since the mark.
    void Rewind(const Mark& mark);

    /// What lies outside is not drawn.
    Rect clip;
    Color background{0, 0, 0, 1};

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    std::size_t QuadCount() const { return vertices.size() / 4; }

private:
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Brindlecove::Engine
