/*
 * Covers what the window has left beside the game, or above and below it. `DrawSurround` works out
 * the two walls and draws each one, followed by the frame. The order matters, because `DrawWall`
 * sets the clip that `DrawFrame` relies on.
 */
#include "app/Surround.h"

#include "engine/Engine.h"
#include "ui/common/Palette.h"

namespace Brindlecove::App {
namespace {

void Stretch(DrawList& list, Sprite sprite, const Rect& area, Color color) {
    Region region = sprite->picture;
    region.bounds = area;
    list.Add(region, {}, Paint(color));
}

void DrawWall(DrawList& list, const Rect& wall, float tile) {
    list.clip = wall;
    Stretch(list, "ui/wood", wall, Rgb(0xb8a8a8));
    for (Vec2 at = wall.min; at.y < wall.max.y; at.y += tile)
        for (at.x = wall.min.x; at.x < wall.max.x; at.x += tile)
            Stretch(list, "ui/pattern", {at, at + tile}, WithAlpha(Palette::kGold, 0.5f));
}

/// Stripes about the game from the outside in, each as far out as its reach. They are cut to the wall drawn last.
void DrawFrame(DrawList& list, const Rect& game, float unit) {
    // Each stripe is a filled rectangle that spans the game as well, and only the clip keeps it
    // off. What shows of a stripe is the step to the next: lacquer from 23 to 12 is 11 units wide.
    const std::pair<float, Color> stripes[]{{46, Rgb(0, 0.12f)},  {39, Rgb(0, 0.18f)},     {32, Palette::kInk},
                                            {29, Rgb(0xa82c22)},  {23, Palette::kLacquer}, {12, Palette::kInk},
                                            {10, Palette::kGold}, {4, Palette::kInk}};
    for (const auto& [reach, color] : stripes)
        Stretch(list, "ui/white", {game.min - reach * unit, game.max + reach * unit}, color);
}

}  // namespace

void DrawSurround(DrawList& list, Vec2 windowSize, const Rect& game) {
    // Every size follows the game's height: at 1080 the unit is 1.08 and a tile about 205.
    const float unit = game.Size().y / 1000;
    const bool wide = game.Size().x < windowSize.x;
    const Rect before{{}, wide ? Vec2{game.min.x, windowSize.y} : Vec2{windowSize.x, game.min.y}};
    const Rect after{wide ? Vec2{game.max.x, 0} : Vec2{0, game.max.y}, windowSize};
    for (const Rect& wall : {before, after}) {
        // A game that fills the window leaves both walls empty, and then no frame is drawn either.
        if (wall.IsEmpty()) continue;
        DrawWall(list, wall, 190 * unit);
        DrawFrame(list, game, unit);
    }
}

}  // namespace Brindlecove::App
