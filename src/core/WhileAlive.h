#pragma once

#include <functional>

#include "engine/Engine.h"

namespace Brindlecove::Core {

/// Makes a callback that is safe to hand to a platform service: it does nothing once its owner is gone, and an
/// exception in it is reported like one in a hook. `call` is a method of the owner or any callable.
template <class Owner, class Call>
auto WhileAlive(Owner& owner, Call call) {
    return [owner = Ref(owner), call = std::move(call)](const auto&... args) {
        if (!owner) return;
        Log::Guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Call>) {
                std::invoke(call, *owner, args...);
            } else {
                call(args...);
            }
        });
    };
}

}  // namespace Brindlecove::Core
