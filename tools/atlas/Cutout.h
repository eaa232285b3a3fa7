#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Bitmap.h"

namespace Brindlecove::Atlas {

/// One picture waiting for its place on a page.
struct Picture {
    std::string page;
    std::string entry;  ///< A JSON pointer to where in the index its rectangle goes.
    bool extrude = false;
    Bitmap bitmap;
};

/// What was cut from one sheet or from the font: its pictures, and its share of the index, complete but for where
/// the pictures end up. It is kept in a file between builds, so that only a changed sheet is drawn again.
struct Cutout {
    static Cutout Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    nlohmann::json index = nlohmann::json::object();
    std::vector<Picture> pictures;
};

}  // namespace Brindlecove::Atlas
