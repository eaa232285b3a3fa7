#include "engine/scene/Ref.h"

namespace Brindlecove::Engine {

// Slot 0 is never handed out and never at generation 0, so an empty token is dead.
std::vector<std::uint32_t> Lifetime::generations{1};
std::vector<std::uint32_t> Lifetime::freeSlots;

Lifetime::Lifetime() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Lifetime::~Lifetime() {
    Renew();
    freeSlots.push_back(slot);
}

}  // namespace Brindlecove::Engine
