#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "data/Record.h"

namespace Brindlecove::Data {

/// The lasting side of the buddies: the level of each, and the deck that the player takes into a stage.
struct BuddyData : Record<BuddyData> {
    static constexpr std::string_view kTypeName = "BuddyData";

    struct DeckSlot {
        BuddyId Id = BuddyId::None;

        bool operator==(const DeckSlot&) const = default;
        static auto Fields(auto& self) { return FIELDS(self.Id); }
    };

    /// By `BuddyId`. A first record holds eight; from the second start on a ninth, for None, pads it.
    std::vector<int> Levels;
    std::vector<DeckSlot> CurrentDeck;

    BuddyData() = default;
    BuddyData(std::string id, int buddyCount, const std::vector<BuddyId>& defaultDeck);

    void SetDeck(const std::vector<BuddyId>& buddies);

    bool SameState(const BuddyData& other) const;
    void Fit();
    void Repair();
    static auto Fields(auto& self) { return FIELDS(self.Levels, self.CurrentDeck); }
};

}  // namespace Brindlecove::Data
