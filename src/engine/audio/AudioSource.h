#pragma once

#include <memory>

#include "engine/audio/AudioSettings.h"
#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

class Voice;

/// Plays one clip at a time. How far it has got is counted on the world's real-time clock and never asked of the sound
/// card, so the game runs the same whether or not anything can be heard.
class AudioSource : public Component {
public:
    explicit AudioSource(const AudioSettings& settings = {}) : settings(settings) {}

    /// A new clip or loop flag takes effect at the next Play, the rest at the end of the frame.
    AudioSettings settings;

    /// From the clip's start. Nothing happens without a clip, or while the source is not live.
    void Play();
    void Stop();
    void Pause();
    /// Goes on only if it was paused.
    void Resume();

    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    double Position() const { return position; }

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    void CountTime();

    State state = State::Stopped;
    double position = 0, length = 0, countedUntil = 0;
    bool looping = false;
    std::weak_ptr<Voice> voice;
};

}  // namespace Brindlecove::Engine
