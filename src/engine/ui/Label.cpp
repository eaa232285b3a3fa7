#include "engine/ui/Label.h"

#include <array>
#include <bit>
#include <charconv>
#include <limits>

#include "engine/render/Atlas.h"

namespace Brindlecove::Engine {
namespace {

constexpr float kLineHeight = 1.25f;

/// A colour tag at the front of a text: how long it is, and the colour that follows it, none after a closing tag.
struct Tag {
    std::size_t length;
    std::optional<Color> color;
};

std::optional<Tag> TagAtFront(std::string_view text) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    if (text.front() != '<') return std::nullopt;
    const std::size_t end =
        text.starts_with(kOpen) || text.starts_with(kClose) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    Tag tag{end + 1, std::nullopt};
    if (text.starts_with(kOpen)) {
        const std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
        std::uint32_t hex = value == "red" ? 0xFF0000 : 0xFFFFFF;
        if (value.size() >= 7 && value[0] == '#') std::from_chars(&value[1], &value[1] + 6, hex, 16);
        tag.color = Rgb(hex);
    }
    return tag;
}

const Glyph* FindGlyph(char32_t code) {
    const auto& glyphs = Atlas::Get().font.glyphs;
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

/// The font's glyph for a character, or none. Most text is plain ASCII, whose glyphs are looked up once in a process.
const Glyph* GlyphOf(char32_t code) {
    static const auto ascii = [] {
        std::array<const Glyph*, 128> table{};
        for (char32_t key = 0; key < table.size(); ++key) table[key] = FindGlyph(key);
        return table;
    }();
    return code < ascii.size() ? ascii[code] : FindGlyph(code);
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    }
    const int ones = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
    char32_t code = lead & 0x7F >> ones;
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return code;
}

}  // namespace

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    stale = true;
}

std::string Label::PlainText() const {
    std::string plain;
    for (std::string_view rest = text; !rest.empty();) {
        const auto tag = TagAtFront(rest);
        if (!tag) plain += rest.front();
        rest.remove_prefix(tag ? tag->length : 1);
    }
    return plain;
}

bool Label::Fits() {
    Typeset();
    return fits && !lacksGlyph;
}

Vec2 Label::TextSize() {
    Typeset();
    return textSize;
}

void Label::ReadLetters() {
    letters.clear();
    lacksGlyph = false;
    std::optional<Color> tagged;
    for (std::string_view rest = text; !rest.empty();) {
        if (rest.front() == '<')
            if (const auto tag = TagAtFront(rest)) {
                tagged = tag->color;
                rest.remove_prefix(tag->length);
                continue;
            }
        const char32_t code = TakeCodePoint(rest);
        const Glyph* glyph = GlyphOf(code == '\n' ? ' ' : code);
        if (!glyph) {
            lacksGlyph = true;
            glyph = &Atlas::Get().font.glyphs.at('?');
        }
        // Filled in where it lies. A letter made on the stack and copied over would be written field by field and read
        // back with wider loads at once, which cannot be forwarded from the store buffer: a store-forwarding stall
        // for every letter.
        Letter& letter = letters.emplace_back();
        letter.code = code;
        letter.glyph = glyph;
        letter.color = tagged;
    }
}

Vec2 Label::BreakLines(float width) {
    Vec2 block{0, 1 - kLineHeight};
    for (std::size_t begin = 0, end = 0; begin < letters.size(); begin = end + 1) {
        // The line runs to the last blank or line break before which it still fits, and takes one word at least.
        float pen = 0, lineWidth = 0;
        for (std::size_t i = begin, words = 0;; pen += letters[i++].glyph->advance) {
            const bool last = i == letters.size() || letters[i].code == '\n';
            if (!last) letters[i].pen.x = pen;
            if (!last && letters[i].code != ' ') continue;
            if (pen > width && words > 0) break;
            end = i;
            lineWidth = pen;
            ++words;
            if (last) break;
        }
        block = {std::max(block.x, lineWidth), block.y + kLineHeight};
        for (std::size_t i = begin; i < end; ++i)
            letters[i].pen = {letters[i].pen.x - lineWidth * style.align.x, 1 - block.y};
    }
    return block;
}

void Label::Typeset() {
    const Rect& rect = Object().LocalRect();
    if (!stale && style == setStyle && rect == setRect) return;
    if (std::exchange(stale, false)) ReadLetters();
    setStyle = style;
    setRect = rect;

    const Vec2 room = rect.Size();
    const float least = std::min(style.minSize, style.size);
    float size = style.size;
    // Lines that are never wrapped break the same way at every size.
    Vec2 block = style.wrap ? Vec2{} : BreakLines(std::numeric_limits<float>::max());
    for (;; size = std::max(least, size * 0.96f)) {
        if (style.wrap) block = BreakLines(room.x / size);
        fits = letters.empty() || (block.x * size <= room.x && block.y * size <= room.y);
        if (fits || size <= least) break;
    }

    textSize = block * size;

    // Capitals stand in the middle of their line's em.
    const float top = rect.At(style.align).y + block.y * size * (1 - style.align.y);
    const float baseline = top - size * (1 + Atlas::Get().font.capHeight) / 2;
    emsToLocal = Affine::From({rect.At(style.align).x, baseline}, 0, Vec2{size});
}

void Label::Draw(const DrawContext& context) {
    Typeset();
    const Affine toScreen = context.view * Object().ToWorld() * emsToLocal;
    const auto draw = [&](const Letter& letter, const Region& region, Paint paint) {
        if (letter.glyph->visible) context.list.Add(region, {toScreen.x, toScreen.y, toScreen * letter.pen}, paint);
    };
    // Outlines overlap, so they fade faster than the letters to look as if they faded with them.
    const float opacity = color.a * context.tint.a;
    if (outline.a > 0) {
        const Paint edge(WithAlpha(outline * context.tint, outline.a * opacity * opacity));
        if (!edge.IsInvisible())
            for (const Letter& letter : letters) draw(letter, letter.glyph->outline, edge);
    }
    const Paint plain = PaintIn(context);
    for (const Letter& letter : letters)
        draw(letter, letter.glyph->fill,
             letter.color ? Paint(WithAlpha(*letter.color, color.a) * context.tint) : plain);
}

}  // namespace Brindlecove::Engine
