#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace Brindlecove::Engine {

struct Glyph;

/// UTF-8 text in its object's rectangle, on a canvas or on the field. It shrinks until it fits, and
/// `<color=#RRGGBB>…</color>` colours a part of it.
class Label : public Drawable {
public:
    struct Style {
        /// The height of an em, and the least that it may shrink to.
        float size = 64, minSize = 40;
        /// Where the text sits in its rectangle, from (0, 0) at the bottom left to (1, 1).
        Vec2 align{0.5f};
        bool wrap = false;

        bool operator==(const Style&) const = default;
    };

    explicit Label(std::string text = {}) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// The text without its tags.
    std::string PlainText() const;

    Style style;
    /// None if transparent.
    Color outline{};

    /// Whether all of the text is drawn, inside the rectangle.
    bool Fits();
    /// How much of the rectangle the text takes.
    Vec2 TextSize();

    void Draw(const DrawContext& context) override;

private:
    struct Letter {
        char32_t code;
        const Glyph* glyph;
        std::optional<Color> color;
        /// In ems.
        Vec2 pen{};
    };

    void Typeset();
    void ReadLetters();
    /// Breaks the letters into lines of at most that many ems, and answers the size of the block.
    Vec2 BreakLines(float width);

    std::string text;

    // The typesetting, and what it was done for.
    bool stale = true;
    Style setStyle;
    Rect setRect;
    std::vector<Letter> letters;
    Affine emsToLocal;
    Vec2 textSize{};
    bool fits = true, lacksGlyph = false;
};

}  // namespace Brindlecove::Engine
