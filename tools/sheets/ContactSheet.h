#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/window/Display.h"

namespace Brindlecove::Sheets {

/// The rectangle that holds the world's origin and all the sprites under an object.
Rect Cover(SceneObject& picture);

/// Captioned pictures in rows, drawn by the game's own renderer in a world of their own, where a unit is a pixel.
/// What does not fit goes on further pages: `name.png`, `name-2.png` and so on.
class ContactSheet {
public:
    ContactSheet(Display& display, std::filesystem::path name);

    /// Shows what `build` makes, at that many pixels to an art unit, or smaller if it would be over `largest` pixels.
    void Add(const std::string& caption, const Builder& build, float zoom, float largest);
    void EndRow();
    /// Writes the page that is under way.
    void EndPage();

private:
    struct Cell {
        Ref<SceneObject> picture;
        std::string caption;
        /// About the picture's origin.
        Rect bounds;
        float left;
    };

    void Caption(const std::string& text, Vec2 topLeft);
    void TurnPage();

    Display& display;
    std::filesystem::path name;
    World world;
    Ref<SceneObject> page;
    int pageNumber = 1;
    std::vector<Cell> row;
    /// How much of the row and of the page is taken.
    Vec2 used{};
};

}  // namespace Brindlecove::Sheets
