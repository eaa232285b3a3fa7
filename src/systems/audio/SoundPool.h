#pragma once

namespace Brindlecove::Systems::Audio {

class SoundEmitter;
struct SoundData;

/// Lends out the emitters that play sound effects, and takes them back once they are over. The sound manager is the
/// one pool, above this layer, and hands itself to each emitter that it lends.
class SoundPool {
public:
    /// Makes room for a frequent sound, if it must, by stopping the oldest.
    virtual bool CanPlaySound(const SoundData& data) = 0;
    virtual SoundEmitter& Get() = 0;
    virtual void ListAsFrequent(SoundEmitter& emitter) = 0;
    virtual void ReturnToPool(SoundEmitter& emitter) = 0;

protected:
    ~SoundPool() = default;
};

}  // namespace Brindlecove::Systems::Audio
