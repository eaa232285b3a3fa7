/*
 * Looks up characters by name and ability card entries by stat.
 */
#include "data/CharacterConfig.h"

#include "core/Logger.h"
#include "data/Lookup.h"

namespace Brindlecove::Data {

const CharacterDataSO* FindCharacter(const std::vector<CharacterDataSO>& characters, std::string_view name) {
    // The return type is spelled out so that each comparison views the stored name instead of
    // copying it.
    const auto nameOf = [](const CharacterDataSO& character) -> std::string_view {
        return character.characterStats.characterName;
    };
    return FindBy(characters, nameOf, name);
}

// Returns a copy, so a missing stat costs a warning, not a null check.
AbilityConfigSO::Entry AbilityConfigSO::Get(BonusStatType stat) const {
    if (const Entry* entry = FindBy(Entries, &Entry::StatType, stat)) return *entry;
    Core::Logger::LogWarning("Missing ability config for " + EnumName(stat));
    return {};
}

}  // namespace Brindlecove::Data
