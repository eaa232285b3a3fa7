#pragma once

#include "engine/audio/AudioSource.h"

/// Fades, which run in game time.
namespace Brindlecove::Core::AudioExtensions {

/// `from` sinks to silence and stops, while `to` rises from silence to the volume that it has now.
Engine::Routine FadeCross(Engine::Ref<Engine::AudioSource> from, Engine::Ref<Engine::AudioSource> to, float duration);

/// The source sinks to silence and stops. It then has its volume back, for the next play.
Engine::Routine FadeOut(Engine::Ref<Engine::AudioSource> source, float duration);

}  // namespace Brindlecove::Core::AudioExtensions
