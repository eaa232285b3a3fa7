/*
 * Runs one command of the atlas tool, chosen by the first word and the number of words. Cutting a
 * sheet and baking the font each save a cutout file, and extracting loads one again. Errors arrive
 * as exceptions, which main prints and turns into a failing exit code.
 */
#include <iostream>

#include "FontBaker.h"
#include "Packer.h"
#include "Preview.h"
#include "SheetCutter.h"

namespace {

using namespace Brindlecove::Atlas;

constexpr const char* kUsage = R"(Turns the SVG sheets and the font into the game's atlas.

  brindlecove-atlas cut SHEET.svg SHARED.svg OUT.cutout   draw one sheet's sprites
  brindlecove-atlas font FONT OUT.cutout                  draw the font's glyphs
  brindlecove-atlas pack ASSET_DIR CUTOUT...              write the pages and atlas.json
  brindlecove-atlas extract CUTOUT SPRITE OUT.png         write one sprite as a picture of its own
  brindlecove-atlas preview ASSET_DIR PREFIX OUT.png [SCALE]
      draw the built sprites whose names start with PREFIX, labelled and with a dot on each pivot:
      build/brindlecove-atlas preview build/assets pig/ pig.png 2

The build target `atlas` runs the first three.
)";

void Extract(const std::string& cutoutFile, const std::string& sprite, const std::string& png) {
    // Built as the sheet cutter builds it, so the slash in a name is escaped alike and the texts
    // can match. The "rect" at the end passes over a sprite's flash silhouette.
    const std::string entry = (nlohmann::json::json_pointer("/sprites") / sprite / "rect").to_string();
    // The range is bound to a member of the loaded cutout, which keeps the whole cutout alive
    // through the loop.
    for (const Picture& picture : Cutout::Load(cutoutFile).pictures)
        if (picture.entry == entry) return picture.bitmap.Save(png);
    throw std::runtime_error(cutoutFile + " has no sprite " + sprite);
}

bool Run(const std::vector<std::string>& words) {
    const std::string command = words.empty() ? "" : words[0];
    if (command == "cut" && words.size() == 4) {
        CutSheet(words[1], words[2]).Save(words[3]);
    } else if (command == "font" && words.size() == 3) {
        BakeFont(words[1]).Save(words[2]);
    } else if (command == "pack" && words.size() >= 3) {
        Pack({words.begin() + 2, words.end()}, words[1]);
    } else if (command == "extract" && words.size() == 4) {
        Extract(words[1], words[2], words[3]);
    } else if (command == "preview" && (words.size() == 4 || words.size() == 5)) {
        // atof gives 0 for text that is no number, and the negated test below also turns away NaN.
        const double scale = words.size() == 5 ? std::atof(words[4].c_str()) : 1;
        if (!(scale > 0)) throw std::runtime_error("the scale must be a number above 0");
        Preview(words[1], words[2], scale, words[3]);
    } else {
        std::cout << kUsage;
        // An unknown command or a wrong number of words prints the usage too, but counts as a
        // failure.
        return command == "--help";
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
