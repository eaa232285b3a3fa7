#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Ref.h"

namespace Brindlecove::Engine {

/// Something that happens, and those who want to know. Raising it calls a snapshot of the listeners in their order of
/// subscription, and skips any whose owner is gone.
///
///     button.OnClick.Subscribe(dialog, &Dialog::Close);           // for as long as the dialog exists
///     slider.OnValueChanged.Listen(*this, [this] { Refresh(); }); // until this component is next disabled
///
/// A listener is a method of its owner or any callable, and may leave out the event's arguments.
template <class... Args>
class Event {
public:
    template <class Owner, class Call>
    void Subscribe(Owner& owner, Call call) {
        Add(owner, owner.Existence(), std::move(call));
    }

    /// For OnEnabled: the subscription ends by itself when the component is disabled.
    template <class Owner, class Call>
    void Listen(Owner& owner, Call call) {
        Add(owner, owner.WhileEnabled(), std::move(call));
    }

    /// Removes all of this owner's listeners.
    void Unsubscribe(const Entity& owner) {
        Rewrite([&](const Listener& listener) { return listener.owner != &owner; });
    }

    void Clear() { listeners.reset(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;  // A listener may destroy the event itself.
        if (!snapshot) return;
        for (const Listener& listener : *snapshot)
            if (listener.life.IsAlive()) Log::Guarded([&] { listener.call(args...); });
    }

private:
    struct Listener {
        const Entity* owner;
        Lifetime::Token life;
        std::function<void(Args...)> call;
    };

    template <class Owner, class Call>
    void Add(Owner& owner, Lifetime::Token life, Call call) {
        auto adapted = [&owner, call = std::move(call)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_member_function_pointer_v<Call>) {
                if constexpr (std::is_invocable_v<Call&, Owner&, Args&...>)
                    (owner.*call)(args...);
                else
                    (owner.*call)();
            } else if constexpr (std::is_invocable_v<Call&, Args&...>) {
                call(args...);
            } else {
                call();
            }
        };
        Rewrite([](const Listener&) { return true; }).push_back({&owner, life, std::move(adapted)});
    }

    /// The list is replaced and never changed in place, so that a raise can hold on to it without copying.
    template <class Keep>
    std::vector<Listener>& Rewrite(Keep keep) {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (listeners)
            for (const Listener& listener : *listeners)
                if (listener.life.IsAlive() && keep(listener)) kept->push_back(listener);
        listeners = kept;
        return *kept;
    }

    std::shared_ptr<const std::vector<Listener>> listeners;
};

}  // namespace Brindlecove::Engine
