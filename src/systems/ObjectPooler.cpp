/*
 * Hands out inactive copies of templates from shelves found by name, and makes a new one when a
 * shelf has none free and may expand. Switching a copy off runs the callback set by Watch, which
 * puts its place back on the shelf's heap. A listed place is only a hint, so a request checks the
 * copy, dropping places in use and compacting the shelf when a copy was destroyed.
 */
#include "systems/ObjectPooler.h"

#include <algorithm>

namespace Brindlecove::Systems {

namespace {

// Names are plain ASCII, and the C library's locale-aware call costs more than the whole comparison.
unsigned char Lower(char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    return byte >= 'A' && byte <= 'Z' ? byte | 0x20 : byte;
}

}  // namespace

void ObjectPooler::OnCreated() {
    Singleton::OnCreated();
    for (const ObjectPoolItem& item : dataItemSource.poolItems) Stock(item);
}

SceneObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    const auto found = shelves.find(tag);
    if (found == shelves.end()) return nullptr;

    Shelf& shelf = found->second;
    while (!shelf.mayBeFree.empty()) {
        const std::size_t place = shelf.mayBeFree.top();
        const Ref<SceneObject>& copy = shelf.pooledObjects[place];
        if (!copy) {
            // This moves the copies, so the place and the reference above no longer hold and the
            // search starts over.
            Compact(shelf);
            continue;
        }
        if (copy->IsActive()) {
            shelf.mayBeFree.pop();
            shelf.listed[place] = false;
            continue;
        }
        // It may have gone out of sight with a parent, and never have been switched off itself.
        copy->SetActive(false);
        if (copy->Parent() != &Object()) copy->SetParent(Object());
        copy->BeginNewLife();
        // The place stays listed, and a later request removes it once the copy is active. Until it
        // is switched on, another request gets the same copy.
        return copy.Get();
    }
    return shelf.item.shouldExpand ? &MakeCopy(shelf) : nullptr;
}

SceneObject* ObjectPooler::GetPooledObject(const Template& recipe) {
    // A negative amount makes nothing in advance, so the request below makes the first copy
    // itself.
    if (!shelves.contains(recipe.name)) Stock({.objectToPool = recipe, .amountToPool = -1});
    return GetPooledObject(recipe.name);
}

void ObjectPooler::Stock(const ObjectPoolItem& item) {
    if (!item.objectToPool.build) return;
    // A second item of the same name adds copies to the first one's shelf, and the first one's
    // settings remain.
    Shelf& shelf = shelves.try_emplace(item.objectToPool.name, Shelf{item, {}}).first->second;
    const int amount = item.amountToPool == 0 ? 1 : item.amountToPool;
    for (int i = 0; i < amount; ++i) MakeCopy(shelf);
}

SceneObject& ObjectPooler::MakeCopy(Shelf& shelf) {
    SceneObject& copy = *shelf.pooledObjects.emplace_back(Object().Instantiate(shelf.item.objectToPool, false));
    shelf.listed.push_back(false);
    Watch(shelf, shelf.pooledObjects.size() - 1);
    List(shelf, shelf.pooledObjects.size() - 1);
    return copy;
}

void ObjectPooler::Watch(Shelf& shelf, std::size_t place) const {
    // A copy can outlive the pool, on another parent.
    shelf.pooledObjects[place]->WhenDeactivated([&shelf, place, pool = Existence()] {
        if (pool.IsAlive()) List(shelf, place);
    });
}

void ObjectPooler::List(Shelf& shelf, std::size_t place) {
    if (shelf.listed[place]) return;
    shelf.listed[place] = true;
    shelf.mayBeFree.push(place);
}

void ObjectPooler::Compact(Shelf& shelf) const {
    // Places shift here: if copy 1 of 0, 1 and 2 is gone, copy 2 moves to place 1. Every place is
    // therefore watched and listed anew, even those in use, which requests sort out.
    std::erase(shelf.pooledObjects, Ref<SceneObject>());
    shelf.mayBeFree = {};
    shelf.listed.assign(shelf.pooledObjects.size(), false);
    for (std::size_t place = 0; place < shelf.pooledObjects.size(); ++place) {
        Watch(shelf, place);
        List(shelf, place);
    }
}

std::size_t ObjectPooler::HashIgnoringCase::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037u;
    // Letters are lowered before hashing because names that compare equal must have equal hashes.
    for (const char letter : name) hash = (hash ^ Lower(letter)) * 1099511628211u;
    return hash;
}

bool ObjectPooler::EqualIgnoringCase::operator()(std::string_view first, std::string_view second) const {
    return std::ranges::equal(first, second, {}, Lower, Lower);
}

}  // namespace Brindlecove::Systems
