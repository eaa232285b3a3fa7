/*
 * Changes the buddies' levels and the deck, saves them and tells listeners through events. A
 * single change is saved before its event is raised, so a listener finds it already stored.
 * AnnounceAll sends the whole state through the same events after a load or an adoption.
 */
#include "managers/BuddyManager.h"

#include "data/Config.h"
#include "data/Lookup.h"
#include "managers/AnalyticsManager.h"

namespace Brindlecove::Managers {

using namespace Data;

void BuddyManager::Initialize(const std::string& profileId, int listIndex) {
    // Checked before anything is loaded, because CreateFirst uses rosterIndex without a check.
    if (!HasIndex(Config::Get().defaultBuddies, listIndex)) return Log::Error("Invalid DefaultBuddyDataSO list index");
    rosterIndex = listIndex;
    DomainManager::Initialize(profileId);
}

int BuddyManager::GetBuddyLevel(BuddyId buddy) const {
    // A buddy beyond the end of the stored list counts as level 1.
    return HasIndex(Data().Levels, EnumIndex(buddy)) ? Data().Levels[EnumIndex(buddy)] : 1;
}

void BuddyManager::LevelUp(BuddyId buddy) {
    // Throws before anything is changed, saved or announced.
    if (!HasIndex(Data().Levels, EnumIndex(buddy))) throw std::out_of_range("buddy");
    const int level = ++Data().Levels[EnumIndex(buddy)];
    Save();
    OnLevelChanged(EnumIndex(buddy), level);
    OnBuddyLeveledUp(buddy, level);
    AnalyticsManager::Instance().LogHeroesUpgrade(EnumName(buddy), level);
}

void BuddyManager::SaveDeck(const std::vector<BuddyId>& newDeckIds) {
    Data().SetDeck(newDeckIds);
    Save();
}

void BuddyManager::SetDeckSlot(int slotIndex, BuddyId buddyId) {
    if (!LocalData()) throw std::logic_error("BuddyManager not initialized");
    if (!HasIndex(Data().CurrentDeck, slotIndex)) throw std::out_of_range("slotIndex");
    Data().CurrentDeck[slotIndex].Id = buddyId;
    Save();
    OnDeckSlotChanged(slotIndex, buddyId);
}

const CharacterDataSO* BuddyManager::GetDefaultCharacterData(std::string_view character) {
    return FindCharacter(Config::Get().characters, character);
}

const CharacterDataSO* BuddyManager::GetDefaultCharacterData(BuddyId buddy) {
    // The index is used directly, so the characters must stand in the order of BuddyId.
    return IsDefined(buddy) && buddy != BuddyId::None ? &Config::Get().characters[EnumIndex(buddy)] : nullptr;
}

BuddyData BuddyManager::CreateFirst(const std::string& profileId) const {
    return Config::Get().defaultBuddies[rosterIndex].CreateDefault(profileId);
}

// Fits a stored record to the present number of buddies and returns whether it changed: with 8
// levels stored for 10 buddies, two are added at level 1. A new record is left alone.
bool BuddyManager::Complete(bool wasStored) {
    if (!wasStored || std::ssize(Data().Levels) == kEnumCount<BuddyId>) return false;
    Data().Levels.resize(kEnumCount<BuddyId>, 1);
    return true;
}

// OnBuddyLeveledUp is not raised, so it stands for real level-ups only.
void BuddyManager::AnnounceAll() {
    for (int i = 0; i < std::ssize(Data().Levels); ++i) OnLevelChanged(i, Data().Levels[i]);
    for (int i = 0; i < std::ssize(Data().CurrentDeck); ++i) OnDeckSlotChanged(i, Data().CurrentDeck[i].Id);
}

}  // namespace Brindlecove::Managers
