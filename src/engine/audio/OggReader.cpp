/*
 * Reads 16-bit samples through stb_vorbis, whose handle is closed by the pointer's deleter, also
 * when a later step throws.
 */
#include "engine/audio/OggReader.h"

#include <fmt/format.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Brindlecove::Engine {

OggReader::OggReader(const std::filesystem::path& path)
    : file(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!file) throw std::runtime_error(fmt::format("Unreadable sound: {}", path.string()));
    const stb_vorbis_info info = stb_vorbis_get_info(file.get());
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
}

std::size_t OggReader::Frames() const { return stb_vorbis_stream_length_in_samples(file.get()); }

std::size_t OggReader::Read(std::span<std::int16_t> samples) {
    const int room = static_cast<int>(samples.size());
    // The room is given in single samples but the answer comes in frames, hence the factor: 8192
    // places hold 4096 stereo frames, and 8192 is returned.
    return channels * stb_vorbis_get_samples_short_interleaved(file.get(), channels, samples.data(), room);
}

void OggReader::Rewind() { stb_vorbis_seek_start(file.get()); }

}  // namespace Brindlecove::Engine
