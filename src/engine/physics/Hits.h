#pragma once

#include <vector>

namespace Brindlecove::Engine {

class Collider;

/// The colliders that a query found. They are good for the rest of the frame, whatever is done to them on the way
/// through the list. The storage is borrowed and handed back, so a query allocates nothing.
class Hits {
public:
    Hits() {
        if (spare.empty()) return;
        found = std::move(spare.back());
        spare.pop_back();
        found.clear();
    }
    Hits(Hits&&) = default;
    ~Hits() {
        if (found.capacity() > 0) spare.push_back(std::move(found));
    }

    auto begin() const { return found.begin(); }
    auto end() const { return found.end(); }
    std::size_t size() const { return found.size(); }
    bool empty() const { return found.empty(); }

private:
    friend class Physics;

    static inline std::vector<std::vector<Collider*>> spare;
    std::vector<Collider*> found;
};

}  // namespace Brindlecove::Engine
