#pragma once

#include <optional>
#include <vector>

#include "engine/audio/OggReader.h"

namespace Brindlecove::Engine {

/// One sound on the sound card: either a buffer that was decoded whole, or a file that is decoded as it plays.
class Voice {
public:
    /// Decodes a whole file into a new OpenAL buffer, which the caller owns.
    static unsigned Decode(OggReader reader);

    Voice(unsigned buffer, bool loop);
    Voice(OggReader reader, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Starts, resumes or goes on sounding, at these levels.
    void Sound(float gain, float pitch, float pan);
    void Pause();
    /// For good.
    void Stop();

    /// Keeps a stream fed. Call it every frame.
    void Feed();
    bool IsOver() const;

private:
    explicit Voice(bool loop);

    int State() const;
    void QueueNextPiece(unsigned buffer);

    unsigned source = 0;
    bool loop, stopped = false;
    std::optional<OggReader> stream;
    std::vector<unsigned> streamBuffers;
};

}  // namespace Brindlecove::Engine
