#pragma once

#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

namespace Brindlecove::Systems {

/// One kind of thing that the pool keeps.
struct ObjectPoolItem {
    Template objectToPool;
    /// Copies made in advance: 0 counts as 1, and a negative number makes none.
    int amountToPool = 1;
    bool shouldExpand = true;
};

/// The pool's list.
struct DataItem {
    std::vector<ObjectPoolItem> poolItems;
};

/// Keeps the battle's short-lived objects for reuse. A copy is free while it is inactive, so its user gives it back by
/// deactivating it.
class ObjectPooler : public Core::Singleton<ObjectPooler> {
public:
    DataItem dataItemSource;

    /// A free copy of that name, in any letter case, at the start of a new life. It is still inactive. Null if the name
    /// is unknown, or if all copies are in use and no more may be made.
    SceneObject* GetPooledObject(std::string_view tag);
    /// The same by template; one that the pool does not know joins its list.
    SceneObject* GetPooledObject(const Template& recipe);

    void OnCreated() override;

private:
    /// An entry of the list and the copies made of it, so that a request looks only at its own kind.
    struct Shelf {
        ObjectPoolItem item;
        std::vector<Ref<SceneObject>> pooledObjects;
        /// The places of all the copies that are inactive, and perhaps of some that have been switched on since, the
        /// first on top. A request then skips the copies that are in use without looking at each of them every time.
        std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> mayBeFree;
        std::vector<bool> listed;
    };
    /// A battle asks for a thousand copies in its busiest frames, so a name is found by its hash, in any letter case.
    struct HashIgnoringCase {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct EqualIgnoringCase {
        using is_transparent = void;
        bool operator()(std::string_view first, std::string_view second) const;
    };

    void Stock(const ObjectPoolItem& item);
    SceneObject& MakeCopy(Shelf& shelf);
    /// Has the copy in that place listed again as soon as it is switched off.
    void Watch(Shelf& shelf, std::size_t place) const;
    static void List(Shelf& shelf, std::size_t place);
    /// Drops the copies that were destroyed, which moves the others up.
    void Compact(Shelf& shelf) const;

    std::unordered_map<std::string, Shelf, HashIgnoringCase, EqualIgnoringCase> shelves;
};

}  // namespace Brindlecove::Systems
