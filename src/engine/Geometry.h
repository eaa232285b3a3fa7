#pragma once

#include <glm/glm.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Brindlecove::Engine {

/// X runs right and y runs up, on the field and on a canvas alike. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;

inline Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline constexpr Color kWhite{1, 1, 1, 1};

/// Whether a colour is exactly opaque white, told by its bits: quicker than comparing four floats.
inline bool IsWhite(Color color) {
    constexpr std::uint64_t kOnes = 0x3F800000'3F800000;
    const auto bits = std::bit_cast<std::array<std::uint64_t, 2>>(color);
    return bits[0] == kOnes && bits[1] == kOnes;
}

struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point that far across and up, from (0, 0) to (1, 1).
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A move, a turn and a scale in one: where the two axes point and where the origin lies.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), *this * inner.origin}; }

    /// The upright rectangle that holds a transformed one.
    Rect operator*(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
    }

    /// Something scaled to nothing has no inverse; every point then maps to its origin.
    Affine Inverse() const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / area, Vec2{-y.x, x.x} / area, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace Brindlecove::Engine
