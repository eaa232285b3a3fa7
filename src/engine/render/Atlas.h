#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace Brindlecove::Engine {

/// A letter and the fatter shape that outlines it. All figures of the font are in ems, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    bool visible = false;
    Region fill, outline;
};

struct Font {
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// The index of the built atlas: where each sprite and glyph lies. It is read once in a process. The pixels belong to
/// the renderer, so a game that is not drawn never loads them.
class Atlas {
public:
    /// Throws if the atlas is missing.
    static Atlas& Get();

    /// The entry of that name. An unknown name gets one too, which does not exist but remembers what was asked for.
    const SpriteData& Named(std::string_view name);

    struct Page {
        std::string file;
        bool mipmaps;
    };

    std::vector<Page> pages;
    std::map<std::string, SpriteData, std::less<>> sprites;
    Font font;

private:
    Atlas();
};

}  // namespace Brindlecove::Engine
