#pragma once

#include "data/AudioKey.h"

namespace Brindlecove::Data {

struct SfxClipSO;

/// Whatever can say which sound effect answers a key.
class IAudioLibrary {
public:
    virtual ~IAudioLibrary() = default;

    /// Null when it has none.
    virtual const SfxClipSO* GetSfxClipSO(AudioKey key) const = 0;
};

}  // namespace Brindlecove::Data
