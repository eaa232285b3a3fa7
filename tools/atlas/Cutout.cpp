/*
 * Writes a cutout to a file and reads it back. Save puts the sizes of the pictures in the JSON
 * header and then their raw pixels in the same order; Load makes each bitmap from its header entry
 * and fills it from the stream. The words are stored in the machine's own byte order.
 */
#include "Cutout.h"

#include <fstream>
#include <span>

namespace Brindlecove::Atlas {

// The file is one line of JSON, and then the pixels of each picture in turn.

Cutout Cutout::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error("cannot read " + file.string());
    const auto header = nlohmann::json::parse(line);

    Cutout cutout;
    cutout.index = header.at("index");
    for (const auto& picture : header.at("pictures")) {
        Bitmap bitmap(picture.at("width"), picture.at("height"));
        in.read(reinterpret_cast<char*>(bitmap.pixels.data()), std::span(bitmap.pixels).size_bytes());
        cutout.pictures.push_back({picture.at("page"), picture.at("entry"), picture.at("extrude"), std::move(bitmap)});
    }
    // A failed stream stays failed, so one check after the loop covers the reads of all the
    // pictures.
    if (!in) throw std::runtime_error(file.string() + " is cut short");
    return cutout;
}

void Cutout::Save(const std::filesystem::path& file) const {
    nlohmann::json header = {{"index", index}, {"pictures", nlohmann::json::array()}};
    for (const Picture& picture : pictures) {
        header["pictures"].push_back({{"page", picture.page},
                                      {"entry", picture.entry},
                                      {"extrude", picture.extrude},
                                      {"width", picture.bitmap.width},
                                      {"height", picture.bitmap.height}});
    }
    std::ofstream out(file, std::ios::binary);
    // JSON escapes a newline within a string and is printed here without indentation, so the first
    // newline in the file ends the header.
    out << header << '\n';
    for (const Picture& picture : pictures) {
        const std::span pixels(picture.bitmap.pixels);
        out.write(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
    }
    // Flushing first makes an error in the buffered pixels show here.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Brindlecove::Atlas
