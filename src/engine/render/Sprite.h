#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace Brindlecove::Engine {

/// On the field, this many art units make a world unit. On a canvas an art unit is a canvas unit.
inline constexpr float kArtUnitsPerWorldUnit = 100;

/// A piece of an atlas page, and the rectangle that it covers.
struct Region {
    int page = 0;
    /// `min` belongs to the bottom left corner of the bounds.
    Rect uv;
    /// Art units from the pivot.
    Rect bounds;
};

struct SpriteData {
    std::string name;
    bool exists = false;
    Region picture;
    /// The white silhouette that a hit flashes.
    std::optional<Region> flash;
    /// The pivot in its sheet's own coordinates, y down.
    Vec2 pivot{};
    /// A nine-slice's borders, at the left and bottom and at the right and top.
    Vec2 sliceMin{}, sliceMax{};
};

/// A picture of the atlas, by name: `Sprite("pig/head")`. Cheap to copy and compare. The default is no picture.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return data ? std::string_view(data->name) : ""; }
    /// Whether the atlas has a picture of this name.
    bool Exists() const { return data && data->exists; }
    /// Itself, or no picture and an error that names it if the atlas lacks it.
    Sprite Checked() const;

    const SpriteData* operator->() const { return data; }
    /// In art units.
    Vec2 Size() const { return data ? data->picture.bounds.Size() : Vec2{}; }

private:
    const SpriteData* data = nullptr;
};

}  // namespace Brindlecove::Engine
