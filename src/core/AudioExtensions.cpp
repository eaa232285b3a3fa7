/*
 * Fades by setting the volume once a frame, as a share of the volume that the source had at the
 * start.
 */
#include "core/AudioExtensions.h"

#include "engine/Engine.h"

namespace Brindlecove::Core::AudioExtensions {

Routine FadeCross(Ref<AudioSource> from, Ref<AudioSource> to, float duration) {
    const float start = from->settings.volume;
    const float target = to->settings.volume;
    // A duration of zero skips the loop, so nothing is divided by it.
    for (float elapsed = 0; elapsed < duration;) {
        from->settings.volume = start * (1 - elapsed / duration);
        to->settings.volume = target * elapsed / duration;
        elapsed += Time().delta;
        co_await NextFrame();
    }
    from->Stop();
    // The last step falls short: with a duration of 1 and frames of 0.25, the loop ends at 0.75 of
    // the target.
    to->settings.volume = target;
}

Routine FadeOut(Ref<AudioSource> source, float duration) {
    const float start = source->settings.volume;
    for (float elapsed = 0; elapsed < duration;) {
        source->settings.volume = start * (1 - elapsed / duration);
        elapsed += Time().delta;
        co_await NextFrame();
    }
    source->Stop();
    source->settings.volume = start;
}

}  // namespace Brindlecove::Core::AudioExtensions
