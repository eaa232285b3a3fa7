/*
 * Looks up sounds by name. Equal names share one entry of a process-wide table, so clips compare
 * by address and measure a length once.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <map>

#include "engine/Assets.h"
#include "engine/audio/OggReader.h"

namespace Brindlecove::Engine {

AudioClip::AudioClip(const std::string& name) {
    static std::map<std::string, File> files;
    // Entries of a map never move, so the pointer holds while others are added.
    file = &files.try_emplace(name, File{name}).first->second;
    if (!std::filesystem::exists(Path())) throw std::runtime_error(fmt::format("Unknown sound: {}", name));
}

std::filesystem::path AudioClip::Path() const { return AssetPath(fmt::format("sounds/{}.ogg", Name())); }

double AudioClip::Length() const {
    if (!file) return 0;
    if (!file->length) {
        const OggReader reader(Path());
        file->length = static_cast<double>(reader.Frames()) / reader.Rate();
    }
    return *file->length;
}

}  // namespace Brindlecove::Engine
