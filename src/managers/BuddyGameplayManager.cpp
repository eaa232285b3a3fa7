/*
 * Edits the record from which a run resumes and saves it after each change. Formations are lists
 * whose position is the slot, so entries are emptied or overwritten in place where a slot is
 * given. Updates pass through KeepingOffer, which carries an open evolution offer over to the new
 * entry.
 */
#include "managers/BuddyGameplayManager.h"

#include "data/Config.h"
#include "data/Lookup.h"

namespace Brindlecove::Managers {

using namespace Data;

namespace {

// Fills the gap with default entries: a list of 2 asked for index 4 grows to 5. A negative index
// makes at() throw.
auto& GrownTo(auto& list, int index) {
    if (index >= std::ssize(list)) list.resize(index + 1);
    return list.at(index);
}

}  // namespace

void BuddyGameplayManager::Save() {
    if (!LocalData()) return Log::Error("BuddyGameplayManager Data is null, cannot synchronize.");
    DomainManager::Save();
}

void BuddyGameplayManager::ApplyBuddyData(const std::string& buddyName, bool guardian, int atk, int hp,
                                          std::vector<EvoChoice> evoChoices, std::optional<int> slot) {
    auto& buddies = Data().BuddiesOf(guardian);
    // If the name is not found, the distance equals the list's size, so GrownTo appends a new
    // entry.
    const int index = slot.value_or(std::ranges::find(buddies, buddyName, &DataBuddyGameplay::name) - buddies.begin());
    DataBuddyGameplay& entry = GrownTo(buddies, index);
    entry = KeepingOffer(entry, {buddyName, atk, hp, std::move(evoChoices)});
    Save();
}

// The name is taken by value, since a caller may pass the one inside an entry that is erased or
// reset here.
void BuddyGameplayManager::RemoveBuddyGameplayData(std::string buddyName, bool guardian, std::optional<int> slot) {
    auto& buddies = Data().BuddiesOf(guardian);
    if (!slot) {
        std::erase_if(buddies, [&](const DataBuddyGameplay& buddy) { return buddy.name == buddyName; });
    } else if (HasIndex(buddies, *slot) && buddies[*slot].name == buddyName) {
        buddies[*slot] = {};
    }
    Save();
}

void BuddyGameplayManager::SaveBuddies(std::vector<DataBuddyGameplay> buddies, bool guardianMode) {
    auto& saved = Data().BuddiesOf(guardianMode);
    // Offers are matched by slot and must be copied before the saved list is replaced.
    for (std::size_t slot = 0; slot < std::min(saved.size(), buddies.size()); ++slot)
        buddies[slot] = KeepingOffer(saved[slot], std::move(buddies[slot]));
    saved = std::move(buddies);
    Save();
}

DataBuddyGameplay BuddyGameplayManager::KeepingOffer(const DataBuddyGameplay& before, DataBuddyGameplay after) {
    // A new offer, another buddy or a changed evolution choice each make the old offer void.
    if (after.evoOffer.empty() && after.name == before.name && after.evoChoice == before.evoChoice)
        after.evoOffer = before.evoOffer;
    return after;
}

Episode* BuddyGameplayManager::GetEpisode(int episodeIndex) {
    if (episodeIndex >= 0) return &GrownTo(Data().Episodes, episodeIndex);
    Log::Error("Invalid episode index: {}", episodeIndex);
    return nullptr;
}

void BuddyGameplayManager::ApplyEpisodeChest(int episode, int chestCount) {
    if (Episode* progress = GetEpisode(episode)) {
        // The count never falls here: with 3 stored, 2 leaves 3 and 4 raises it to 4.
        progress->chestCount = std::max(progress->chestCount, chestCount);
        Save();
    }
}

// Chests start again from 0, while ApplyEpisodeChest leaves `beaten` as it is.
void BuddyGameplayManager::CompleteEpisode(int episodeIndex) {
    if (Episode* progress = GetEpisode(episodeIndex)) {
        *progress = {.chestCount = 0, .beaten = true};
        Save();
    }
}

BuddyGameplayData BuddyGameplayManager::CreateFirst(const std::string& profileId) const {
    return Config::Get().defaultBuddyGameplay.CreateDefault(profileId);
}

}  // namespace Brindlecove::Managers
