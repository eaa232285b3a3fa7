/*
 * Builds, compares and repairs the progress of a run. Repair cuts each formation to its slots
 * before mending the buddies left in it, then limits the episodes, the stage and the Chi levels.
 * Some limits come from Config::Get(), so a repair reads the configuration files if nothing has
 * yet.
 */
#include "data/BuddyGameplayData.h"

#include "data/Config.h"

namespace Brindlecove::Data {

namespace {

void Shorten(auto& list, std::size_t most) { list.resize(std::min(list.size(), most)); }

// A name that is no buddy empties the whole slot, levels and evolutions included.
void RepairBuddy(DataBuddyGameplay& buddy) {
    if (ParseEnum<BuddyId>(buddy.name).value_or(BuddyId::None) == BuddyId::None) {
        buddy = {};
        return;
    }
    buddy.levelAtk = std::clamp(buddy.levelAtk, 0, kMaxAtkLevel);
    buddy.levelHp = std::clamp(buddy.levelHp, 1, kMaxHpLevel);

    const BonusEvoSO& evolutions = Config::Get().bonusEvo;
    const auto isUnknown = [&](const EvoChoice& choice) {
        return !evolutions.FindBoost(choice) && !evolutions.FindAbility(choice);
    };
    // Unknown choices go first, so that they don't take the places of known ones when the list is
    // cut.
    std::erase_if(buddy.evoChoice, isUnknown);
    Shorten(buddy.evoChoice, evolutions.abilitiesEvo.size());
    // An offer is a pair: one unknown choice drops both.
    if (buddy.evoOffer.size() != 2 || std::ranges::any_of(buddy.evoOffer, isUnknown)) buddy.evoOffer.clear();
}

}  // namespace

BuddyGameplayData::BuddyGameplayData(std::string id, std::vector<DataBuddyGameplay> buddies,
                                     std::vector<DataBuddyGameplay> guardianBuddies, int chiLevel, int guardianChiLevel,
                                     std::vector<Episode> episodes)
    : Record(std::move(id)),
      Buddies(std::move(buddies)),
      GuardianBuddies(std::move(guardianBuddies)),
      Episodes(std::move(episodes)),
      LevelChiUpgrade(chiLevel),
      LevelChiGuardian(guardianChiLevel) {}

// The stage reached and the Chi levels don't count as a difference.
bool BuddyGameplayData::SameState(const BuddyGameplayData& other) const {
    return Buddies == other.Buddies && GuardianBuddies == other.GuardianBuddies && Episodes == other.Episodes;
}

void BuddyGameplayData::Repair() {
    const Config& config = Config::Get();
    for (auto* formation : {&Buddies, &GuardianBuddies}) {
        Shorten(*formation, kFormationSlots);
        std::ranges::for_each(*formation, RepairBuddy);
    }
    Shorten(Episodes, config.stages.size());
    for (Episode& episode : Episodes)
        episode.chestCount = std::clamp<int>(episode.chestCount, 0, std::ssize(config.chests));
    // An index, unlike the chest count above: with 10 stages, 12 becomes 9.
    CurrentStage = std::clamp<int>(CurrentStage, 0, std::ssize(config.stages) - 1);
    for (int* level : {&LevelChiUpgrade, &LevelChiGuardian}) *level = std::clamp(*level, 0, kMaxStoredLevel);
}

}  // namespace Brindlecove::Data
