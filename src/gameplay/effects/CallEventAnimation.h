#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Hands the events of a figure's clips to whoever acts on them.
///
///     relay.On("Attack").Subscribe(unit, &Players::Attack);
class CallEventAnimation : public Component {
public:
    /// The event of that name, added if it is new.
    Event<>& On(const std::string& name);
    /// In the order in which they were added; any other index is passed over.
    void TriggerEventByIndex(int index) const;

    void OnCreated() override;

private:
    int IndexOf(const std::string& name) const;

    std::vector<std::pair<std::string, Event<>>> animationEvents;
};

}  // namespace Brindlecove::Gameplay
