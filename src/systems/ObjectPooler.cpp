#include "systems/ObjectPooler.h"

#include <algorithm>

namespace Brindlecove::Systems {

void ObjectPooler::OnCreated() {
    Singleton::OnCreated();
    for (const ObjectPoolItem& item : dataItemSource.poolItems) Stock(item);
}

SceneObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    const auto found = shelves.find(tag);
    if (found == shelves.end()) return nullptr;

    Shelf& shelf = found->second;
    std::erase(shelf.pooledObjects, Ref<SceneObject>());
    for (const Ref<SceneObject>& copy : shelf.pooledObjects) {
        if (copy->IsActive()) continue;
        // It may have gone out of sight with a parent, and never have been switched off itself.
        copy->SetActive(false);
        if (copy->Parent() != &Object()) copy->SetParent(Object());
        copy->BeginNewLife();
        return copy.Get();
    }
    return shelf.item.shouldExpand ? &MakeCopy(shelf) : nullptr;
}

SceneObject* ObjectPooler::GetPooledObject(const Template& recipe) {
    if (!shelves.contains(recipe.name)) Stock({.objectToPool = recipe, .amountToPool = -1});
    return GetPooledObject(recipe.name);
}

void ObjectPooler::Stock(const ObjectPoolItem& item) {
    if (!item.objectToPool.build) return;
    Shelf& shelf = shelves.try_emplace(item.objectToPool.name, Shelf{item, {}}).first->second;
    const int amount = item.amountToPool == 0 ? 1 : item.amountToPool;
    for (int i = 0; i < amount; ++i) MakeCopy(shelf);
}

SceneObject& ObjectPooler::MakeCopy(Shelf& shelf) {
    return *shelf.pooledObjects.emplace_back(Object().Instantiate(shelf.item.objectToPool, false));
}

bool ObjectPooler::IgnoringCase::operator()(std::string_view first, std::string_view second) const {
    // Any order will do, and most names are told apart by their length alone.
    if (first.size() != second.size()) return first.size() < second.size();
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(first, second, {}, lower, lower);
}

}  // namespace Brindlecove::Systems
