/*
 * Plays one sound through an OpenAL source, which holds either one whole buffer or a queue of
 * stream buffers. Sound starts or resumes it, while Feed refills the spent stream buffers from the
 * file and queues them again.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {
namespace {

/// A stream is decoded a second and a half ahead, which outlasts the loading of a scene.
constexpr int kStreamBuffers = 16;
// At 44100 frames a second, 16 pieces of 4096 make 65536 frames, or 1.49 s.
constexpr std::size_t kFramesPerBuffer = 4096;

/// Where the speakers stand, in radians from straight ahead.
constexpr float kSpeakerAngle = 0.5236f;

void Upload(ALuint buffer, const OggReader& reader, std::span<const std::int16_t> samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.Rate());
}

ALint Ask(ALuint source, ALenum question) {
    ALint answer = 0;
    alGetSourcei(source, question, &answer);
    return answer;
}

}  // namespace

unsigned Voice::Decode(OggReader reader) {
    std::vector<std::int16_t> samples(reader.Frames() * reader.Channels());
    samples.resize(reader.Read(samples));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Upload(buffer, reader, samples);
    return buffer;
}

Voice::Voice(bool loop) : loop(loop) {
    alGenSources(1, &source);
    // When the sound card has no source left, this sound goes unheard.
    stopped = source == 0;
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::Voice(unsigned buffer, bool loop) : Voice(loop) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
}

Voice::Voice(OggReader reader, bool loop) : Voice(loop) {
    stream = std::move(reader);
    streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, streamBuffers.data());
    for (const ALuint buffer : streamBuffers) QueueNextPiece(buffer);
}

Voice::~Voice() {
    // The source goes first, since a buffer still in its queue cannot be deleted.
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void Voice::Sound(float gain, float pitch, float pan) {
    const float angle = std::clamp(pan, -1.f, 1.f) * kSpeakerAngle;
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    // The point stays at distance 1 from the origin, so panning does not change the loudness by
    // distance: pan 1 gives (0.5, 0, -0.87).
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    // A stopped source is left alone, or a finished sound would start over; a stream that ran dry
    // is restarted by Feed.
    if (State() == AL_INITIAL || State() == AL_PAUSED) alSourcePlay(source);
}

void Voice::Pause() { alSourcePause(source); }

void Voice::Stop() {
    stopped = true;
    alSourceStop(source);
}

void Voice::Feed() {
    if (!stream || stopped) return;
    // Asked first: a stream that ran dry later than this would be restarted on pieces that it has already played.
    const bool ranDry = State() == AL_STOPPED;
    for (int spent = Ask(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        QueueNextPiece(buffer);
    }
    if (ranDry && Ask(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

// A stopped stream may only have run dry, so it takes an empty queue to end it.
bool Voice::IsOver() const { return stopped || (stream ? Ask(source, AL_BUFFERS_QUEUED) == 0 : State() == AL_STOPPED); }

int Voice::State() const { return Ask(source, AL_SOURCE_STATE); }

void Voice::QueueNextPiece(unsigned buffer) {
    std::vector<std::int16_t> samples(kFramesPerBuffer * stream->Channels());
    std::size_t count = stream->Read(samples);
    // A loop is joined inside a piece, without a gap: with 1000 frames left, the other 3096 come
    // from the start.
    if (loop && count < samples.size()) {
        stream->Rewind();
        count += stream->Read(std::span(samples).subspan(count));
    }
    // At the end of the file the buffer stays out of the queue, which then empties and lets IsOver
    // answer true.
    if (count == 0) return;
    Upload(buffer, *stream, std::span(samples).first(count));
    alSourceQueueBuffers(source, 1, &buffer);
}

}  // namespace Brindlecove::Engine
