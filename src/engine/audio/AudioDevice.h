#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

class Voice;

/// The sound card. Until the app opens it the game is silent and decodes nothing. Its output passes through a limiter,
/// so that no number of sounds can clip.
class AudioDevice : public System {
public:
    /// Of what Render gives, in frames a second.
    static constexpr int kRenderRate = 44100;

    static AudioDevice& Get() { return World::Get().Use<AudioDevice>(); }

    AudioDevice();
    ~AudioDevice() override;

    /// Opens the system's speakers. Without any it answers false, and the game stays silent.
    bool Open();
    /// Opens no speakers: the mix is heard only through Render.
    bool OpenOffline();
    /// Mixes the next interleaved stereo samples of an offline device.
    void Render(std::span<float> samples);

    /// A voice that lasts until it has ended or is stopped; none while the device is closed.
    std::weak_ptr<Voice> AddVoice(AudioClip clip, bool loop);
    std::size_t VoiceCount() const { return voices.size(); }

    void Animate() override;

private:
    struct Output;

    std::unique_ptr<Output> output;
    /// Short clips are decoded at their first play, and kept.
    std::map<std::string_view, unsigned> buffers;
    std::vector<std::shared_ptr<Voice>> voices;
};

}  // namespace Brindlecove::Engine
