#include "data/BuddyData.h"

#include <span>

#include "data/Config.h"
#include "data/Lookup.h"

namespace Brindlecove::Data {

namespace {

/// Leaves out the padding, or a player's second start would conflict with the cloud copy of the first.
std::span<const int> RealLevels(const BuddyData& data) {
    return std::span(data.Levels).first(std::min<std::size_t>(data.Levels.size(), kBuddyCount));
}

}  // namespace

BuddyData::BuddyData(std::string id, int buddyCount, const std::vector<BuddyId>& defaultDeck)
    : Record(std::move(id)), Levels(buddyCount, 1) {
    SetDeck(defaultDeck);
}

void BuddyData::SetDeck(const std::vector<BuddyId>& buddies) {
    CurrentDeck.clear();
    for (BuddyId buddy : buddies) CurrentDeck.push_back({buddy});
}

bool BuddyData::SameState(const BuddyData& other) const {
    // A level belongs to the buddy at its place: the same values in another order are another roster.
    return std::ranges::equal(RealLevels(*this), RealLevels(other)) && AllOccurIn(CurrentDeck, other.CurrentDeck);
}

void BuddyData::Fit() {
    Levels.resize(std::clamp<std::size_t>(Levels.size(), kBuddyCount, kEnumCount<BuddyId>), 1);
    const auto& defaultDeck = Config::Get().defaultBuddies.front().DefaultDeck;
    if (CurrentDeck.size() != defaultDeck.size()) SetDeck(defaultDeck);
}

void BuddyData::Repair() {
    for (int& level : Levels) level = std::clamp(level, 1, kMaxStoredLevel);
    for (DeckSlot& slot : CurrentDeck) {
        if (!IsDefined(slot.Id)) slot.Id = BuddyId::None;
    }
}

}  // namespace Brindlecove::Data
