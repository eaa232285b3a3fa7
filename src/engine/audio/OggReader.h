#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Brindlecove::Engine {

/// An open Ogg file, decoded a piece at a time.
class OggReader {
public:
    /// Throws with the file's name when it cannot be read.
    explicit OggReader(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    /// A frame is one sample of each channel.
    std::size_t Frames() const;

    /// Decodes the next interleaved samples. Answers how many, which is fewer than fit only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file;
    int channels = 0, rate = 0;
};

}  // namespace Brindlecove::Engine
