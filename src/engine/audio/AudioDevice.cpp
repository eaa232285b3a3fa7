/*
 * Owns the OpenAL device and the voices that sound on it. AddVoice streams a long clip from its
 * file and plays a short one from a shared decoded buffer; Animate then keeps the streams fed and
 * drops the voices that are over.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/Log.h"
#include "engine/audio/Voice.h"

namespace Brindlecove::Engine {
namespace {
/// In seconds. A longer clip is streamed.
constexpr double kLongestKeptClip = 6;
}  // namespace

/// An OpenAL device with its context.
struct AudioDevice::Output {
    /// Takes the device over. Answers nothing if there is none, or if it cannot be used.
    static std::unique_ptr<Output> On(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The closing 0 ends the list for OpenAL, so other attributes must go before it.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        std::unique_ptr<Output> output(new Output{device, alcCreateContext(device, attributes.data())});
        // On failure the Output made above is destroyed here, which closes the device.
        return output->context && alcMakeContextCurrent(output->context) ? std::move(output) : nullptr;
    }

    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    // Voices go first, because OpenAL refuses to delete a buffer that a source still uses. The
    // context is still there for both, as output is destroyed after this body.
    voices.clear();
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

bool AudioDevice::Open() {
    if (!output) output = Output::On(alcOpenDevice(nullptr), {});
    if (!output) Log::Info("There is no sound device; the game will be silent");
    return output != nullptr;
}

bool AudioDevice::OpenOffline() {
    if (output) return false;
    output = Output::On(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kRenderRate, ALC_FORMAT_CHANNELS_SOFT,
                                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return output != nullptr;
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames: 1024 floats are 512 of them.
    if (output) alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::weak_ptr<Voice> AudioDevice::AddVoice(AudioClip clip, bool loop) {
    if (!output) return {};
    if (clip.Length() > kLongestKeptClip)
        return voices.emplace_back(std::make_shared<Voice>(OggReader(clip.Path()), loop));
    // A new entry is 0, which is never the name of a real buffer and so means not yet decoded.
    unsigned& buffer = buffers[clip.Name()];
    if (!buffer) buffer = Voice::Decode(OggReader(clip.Path()));
    return voices.emplace_back(std::make_shared<Voice>(buffer, loop));
}

void AudioDevice::Animate() {
    // Feed comes first: it takes spent pieces off the queue, and IsOver knows a finished stream by
    // its empty queue.
    for (const auto& voice : voices) voice->Feed();
    std::erase_if(voices, [](const auto& voice) { return voice->IsOver(); });
}

}  // namespace Brindlecove::Engine
