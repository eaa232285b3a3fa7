/*
 * Lays pictures out in rows and rows on pages, and saves each page as a PNG. Add scales a picture
 * and queues it in the row; EndRow finds the row's height and places its cells and captions;
 * TurnPage saves the page and begins an empty one. `used` carries the taken width and height
 * between them, counted downwards while the world's y runs up. The caller has to finish with
 * EndPage, or what is still queued or unsaved is not written.
 */
#include "ContactSheet.h"

#include <algorithm>
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"

namespace Brindlecove::Sheets {
namespace {

constexpr float kGap = 12, kCaptionSize = 14, kCaptionHeight = 22, kLetterWidth = 9;
constexpr Color kPaper = Rgb(0x6b8085);

}  // namespace

// Measures in world coordinates, so Add calls it before EndRow moves the picture to its place.
Rect Cover(SceneObject& picture) {
    Rect cover;
    for (const auto& renderer : picture.GetAllBelow<SpriteRenderer>()) {
        const Rect bounds = renderer->Object().ToWorld() * renderer->LocalBounds();
        cover = {glm::min(cover.min, bounds.min), glm::max(cover.max, bounds.max)};
    }
    return cover;
}

ContactSheet::ContactSheet(Display& display, std::filesystem::path name) : display(display), name(std::move(name)) {
    world.screen.size = display.ScreenSize();
    page = world.Persistent().AddChild("Page");

    // The page's top left corner is the origin.
    Camera& camera = world.Persistent().AddChild("Camera").Add<Camera>();
    camera.Object().SetPosition(world.screen.size * Vec2{0.5f, -0.5f});
    camera.halfHeight = world.screen.size.y / 2;
    camera.background = kPaper;
}

void ContactSheet::Add(const std::string& caption, const Builder& build, float zoom, float largest) {
    SceneObject& picture = world.Persistent().Instantiate({caption, build}, false);
    const Vec2 size = Cover(picture).Size();
    // A picture 14 units across with a `largest` of 700 gets at most 50 pixels to a unit. The 0.01
    // keeps a picture without sprites from dividing by zero.
    picture.SetScale(std::min(zoom * kArtUnitsPerWorldUnit, largest / std::max({size.x, size.y, 0.01f})));

    const Rect bounds = Cover(picture);
    const float width = kGap + std::max(bounds.Size().x, static_cast<float>(caption.size()) * kLetterWidth);
    // EndRow does nothing on an empty row, so a cell wider than the page still gets a row to
    // itself.
    if (used.x + width > world.screen.size.x) EndRow();
    row.push_back({picture, caption, bounds, used.x + kGap});
    used.x += width;
}

// The origins of a row are level, so that a figure's frames stand on one ground.
void ContactSheet::EndRow() {
    if (row.empty()) return;
    float above = 0, below = 0;
    for (const Cell& cell : row) {
        above = std::max(above, cell.bounds.max.y);
        below = std::max(below, -cell.bounds.min.y);
    }
    // Cells reaching from -10 to 50 and from -30 to 20 need 50 above and 30 below, 114 with
    // caption and gap.
    const float height = above + below + kCaptionHeight + kGap;
    // A row taller than a page stays on a fresh one, rather than leaving a blank page before it.
    // This comes before `level`, as turning the page resets used.y.
    if (used.y > 0 && used.y + height > world.screen.size.y) TurnPage();

    const float level = -used.y - kGap - above;
    for (const Cell& cell : row) {
        cell.picture->SetParent(*page);
        // Taking off min.x puts the left edge, not the origin, at cell.left.
        cell.picture->SetPosition({cell.left - cell.bounds.min.x, level});
        cell.picture->SetActive(true);
        Caption(cell.caption, {cell.left, level - below});
    }
    row.clear();
    used = {0, used.y + height};
}

void ContactSheet::EndPage() {
    EndRow();
    if (used.y > 0) TurnPage();
}

void ContactSheet::Caption(const std::string& text, Vec2 topLeft) {
    SceneObject& object = page->AddChild("Caption", {.pivot = {0, 1}, .size = {world.screen.size.x, kCaptionHeight}});
    object.SetPosition(topLeft);
    object.Add<Label>(text).style = {.size = kCaptionSize, .minSize = kCaptionSize, .align = {0, 0.5f}};
}

void ContactSheet::TurnPage() {
    const std::string file = name.string() + (pageNumber > 1 ? fmt::format("-{}.png", pageNumber) : ".png");
    display.Draw(world.Use<Stage>().Draw());
    display.SavePng(file);
    fmt::print("{}\n", file);

    // Hidden, so that the next drawing shows the new page alone.
    page->SetActive(false);
    page = world.Persistent().AddChild("Page");
    ++pageNumber;
    used.y = 0;
}

}  // namespace Brindlecove::Sheets
