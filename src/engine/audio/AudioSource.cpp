#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"

namespace Brindlecove::Engine {

void AudioSource::Play() {
    Stop();
    if (!settings.clip || !IsLive()) return;
    length = settings.clip.Length();
    looping = settings.loop;
    countedUntil = Time().realNow;
    state = State::Playing;
    // The voice is first heard in OnLateFrame, so that a fade begun in this frame starts from silence.
    voice = AudioDevice::Get().AddVoice(settings.clip, looping);
}

void AudioSource::Stop() {
    if (const auto sounding = std::exchange(voice, {}).lock()) sounding->Stop();
    state = State::Stopped;
    position = 0;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state = State::Paused;
    if (const auto sounding = voice.lock()) sounding->Pause();
}

void AudioSource::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    countedUntil = Time().realNow;
}

void AudioSource::OnEnabled() {
    if (settings.playOnAwake) Play();
}

void AudioSource::OnLateFrame() {
    if (!IsPlaying()) return;
    if (const auto sounding = voice.lock()) {
        const float gain = settings.mute ? 0 : settings.volume * AudioMixer::Get().Gain(settings.mixerGroup);
        sounding->Sound(gain, settings.pitch, settings.panStereo);
    }
    CountTime();
}

void AudioSource::CountTime() {
    position += (Time().realNow - countedUntil) * settings.pitch;
    countedUntil = Time().realNow;
    if (position < length) return;
    if (looping) {
        position = std::fmod(position, length);
        return;
    }
    // The sound card runs a little behind, so the voice is left to ring out.
    voice.reset();
    Stop();
}

}  // namespace Brindlecove::Engine
