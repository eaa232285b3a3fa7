// Reads characters.json, enemies.json, guardians.json and evolutions.json.

#include "data/Config.h"
#include "data/ConfigReader.h"
#include "data/Lookup.h"
#include "data/read/ConfigFiles.h"

namespace Brindlecove::Data {

// How many pictures a buddy has of its weapon, its hat, its armor and its shot, one for each tier.
constexpr int kBuddyTiers = 5;
// The message in the BuddyEvoData reader spells this number out as a word, so the two have to
// change together.
constexpr int kAbilitiesPerBuddy = 4;

// The Read overloads are not called by name here: Required and Optional reach them through the
// type of the member being filled. Name and range are the only stats that have to be given. The
// name matters beyond this struct, as it decides which further fields a character must have.
static void Read(ConfigReader& in, CharacterStat& out) {
    in.Required(FIELDS(out.characterName, out.range));
    in.Optional(FIELDS(out.baseHP, out.baseATK, out.aoe, out.attackCooldown, out.attackDuration, out.projectileSpeed,
                       out.critRate, out.critDamage, out.coinReward, out.lifeSteal, out.knockbackChance,
                       out.stunDuration, out.airborneTime, out.cooldownReduction, out.projectilePlus,
                       out.poisonDuration, out.breathDuration, out.aoeValue, out.slowDuration, out.venomEffect,
                       out.healingEffect, out.healingDuration, out.passiveCooldown, out.ressurectAlly,
                       out.attackTypeEnum));
}

// The bonus type and value go straight into the nested effects, so that struct has no reader of
// its own.
static void Read(ConfigReader& in, LevelBonus& out) {
    in.Required(FIELDS(out.level, out.bonusDescription, out.effects.bonusType, out.effects.value));
}

static void Read(ConfigReader& in, Physique& out) {
    in.Required(FIELDS(out.gait, out.width, out.height, out.speed, out.weight));
    in.Check(out.width > 0, "width", "must be above 0");
    in.Check(out.height > 0, "height", "must be above 0");
}

// Call this after characterStats has been read, because the last check looks at the health found
// there. The hero never comes through here, so neither the growth fields nor the health check
// apply to it.
static void ReadGrowth(ConfigReader& in, CharacterDataSO& out) {
    in.Required(FIELDS(out.baseIncrementHP, out.scalingFactorHP, out.maxIncrementHP, out.baseIncrementATK,
                       out.scalingFactorATK, out.maxIncrementATK));
    in.Check(out.characterStats.baseHP > 0, "characterStats.baseHP", "must be above 0");
}

/// What the hero and the buddies have in common.
static void ReadUnit(ConfigReader& in, CharacterDataSO& out) {
    // The picture paths are built from the rig, so the rig has to be read first. A rig named "fox"
    // leads to "fox/portrait", "fox/portrait-locked", "fox/skill" and "fox/skill-off".
    in.Required(FIELDS(out.chiSkillCost));
    out.characterIcon = in.Picture(out.rig + "/portrait");
    out.characterIconLocked = in.Picture(out.rig + "/portrait-locked");
    out.skillIcon = in.Picture(out.rig + "/skill");
    out.skillIconDisable = in.Picture(out.rig + "/skill-off");
}

// Adds what only a buddy has: its role, its costs, its skill damage and its level bonuses. Like
// ReadUnit it needs the rig beforehand, for the four sets of tier pictures.
static void ReadBuddy(ConfigReader& in, CharacterDataSO& out) {
    in.Required(FIELDS(out.buddyRole, out.unlockedAt, out.hireCost, out.baseCostAtk, out.addPercentAtk, out.baseCostHp,
                       out.addPercentHp, out.baseEvoCost, out.additionalEvoCost, out.damageSkillPerUpgrade,
                       out.baseDamageSkill, out.percentageDamageSkill, out.levelBonuses));
    // One set of weapon pictures serves both the game and the menus, so new weapon art changes
    // both at once.
    out.weaponGameplayIcon = out.weaponUIIcon = in.Pictures(out.rig + "/weapon", kBuddyTiers);
    out.hatIcon = in.Pictures(out.rig + "/hat", kBuddyTiers);
    out.armorIcon = in.Pictures(out.rig + "/armor", kBuddyTiers);
    out.bulletSprite = in.Pictures(out.rig + "/shot", kBuddyTiers);
}

// One reader serves heroes, buddies and enemies, and tells them apart by name alone. Stats and rig
// are read first, as the name picks the branch and the rig names the pictures.
static void Read(ConfigReader& in, CharacterDataSO& out) {
    in.Required(FIELDS(out.characterStats, out.rig));
    const std::string& name = out.characterStats.characterName;
    // The hero leaves early: it has no growth fields, no tiers and a single shot picture, where a
    // buddy has five.
    if (name == "Monkey") {
        ReadUnit(in, out);
        out.bulletSprite = in.Pictures(out.rig + "/shot", 1);
        return;
    }
    ReadGrowth(in, out);
    // A name that parses as a BuddyId makes this a buddy. Any other name counts as an enemy and
    // must bring a physique, so a misspelt buddy name ends up in that branch.
    if (ParseEnum<BuddyId>(name)) {
        ReadUnit(in, out);
        ReadBuddy(in, out);
    } else {
        in.Required(FIELDS(out.physique));
    }
}

static void Read(ConfigReader& in, BuddyLevelUpCostConfigSO& out) {
    in.Required(FIELDS(out.baseGemCost, out.gemIncrement, out.gemBaseLevel, out.gemLevelInterval, out.gemMaxLevel,
                       out.sealIncrement, out.sealLevelInterval, out.sealBaseCost, out.sealMaxCost, out.scrollBaseCost,
                       out.scrollMaxCost, out.scrollLevelInterval, out.scrollIncrement));
    in.Optional(FIELDS(out.sealPrecision, out.scrollPrecision));
    // Each interval is a number of levels, so it has to span at least one.
    in.Check(out.gemLevelInterval >= 1, "gemLevelInterval", "must be at least 1");
    in.Check(out.sealLevelInterval >= 1, "sealLevelInterval", "must be at least 1");
    in.Check(out.scrollLevelInterval >= 1, "scrollLevelInterval", "must be at least 1");
}

static void Read(ConfigReader& in, AbilityConfigSO::Entry& out) {
    in.Required(FIELDS(out.StatType, out.Icon, out.DescriptionTemplate, out.Unit));
}

static void Read(ConfigReader& in, AbilityConfigSO& out) { in.Required(FIELDS(out.Entries)); }

// The buddies must open the list in the order of BuddyId, so that a buddy's id is also its index.
// If the first two were swapped, the check would already fail at characters[0]. Further characters
// may follow them, and the hero is found by name.
void ReadCharacters(ConfigReader& in, Config& out) {
    in.Required(FIELDS(out.characters, out.buddyLevelUpCost, out.abilityConfig));
    for (int i = 0; i < kBuddyCount; ++i) {
        const std::string name = EnumName(static_cast<BuddyId>(i));
        // HasIndex comes first, so a list that is too short fails the check without being indexed
        // past its end.
        in.Check(HasIndex(out.characters, i) && out.characters[i].characterStats.characterName == name,
                 fmt::format("characters[{}]", i), "must be " + name);
    }
    in.Check(FindCharacter(out.characters, "Monkey"), "characters", "lacks Monkey");
}

// Enemies share their type, and so their reader, with the characters. ReadStages later copies
// entries out of this list by name.
void ReadEnemies(ConfigReader& in, Config& out) { in.Required(FIELDS(out.enemies)); }

// Both pictures hang on the rig, which is why they are fetched after the fields.
static void Read(ConfigReader& in, GuardianData& out) {
    in.Required(FIELDS(out.baseHealth, out.baseAttack, out.damage, out.flatHealthGrowth, out.flatAttackGrowth,
                       out.healthGrowth, out.attackGrowth, out.displayName, out.description, out.rig,
                       out.characterStats));
    in.Optional(FIELDS(out.skillGrowth));
    in.Check(out.baseHealth >= 1, "baseHealth", "must be at least 1");
    out.portrait = in.Picture(out.rig + "/portrait");
    out.shot = in.Picture(out.rig + "/shot");
}

static void Read(ConfigReader& in, GuardianReward& out) {
    in.Required(FIELDS(out.coin, out.scroll, out.seal, out.scrollGrowth, out.sealGrowth));
}

void ReadGuardians(ConfigReader& in, Config& out) {
    in.Required(FIELDS(out.guardians, out.guardianReward));
    in.Check(!out.guardians.empty(), "guardians", "must not be empty");
}

static void Read(ConfigReader& in, BonusEvo& out) {
    in.Required(FIELDS(out.bonusType, out.bonusValue, out.spriteAbility, out.nameAbility));
}

static void Read(ConfigReader& in, BonusEvoData& out) {
    in.Required(FIELDS(out.abilities, out.level));
    in.Check(!out.abilities.empty(), "abilities", "must not be empty");
}

static void Read(ConfigReader& in, BuddyAbility& out) {
    in.Required(FIELDS(out.description, out.nameAbility, out.icon));
    // An ability that only switches something on needs no value of its own.
    AbilityValue& value = out.values.emplace_back();
    // The entry is added before anything is read, so values holds one element even if the file
    // gives neither field. The reference points into that vector: adding another entry before its
    // last use could leave it dangling.
    in.Optional(FIELDS(value.abilityValue, value.type));
}

static void Read(ConfigReader& in, BuddyEvoData& out) {
    in.Required(FIELDS(out.abilities, out.buddyId));
    in.Check(std::ssize(out.abilities) == kAbilitiesPerBuddy, "abilities", "must have four entries");
}

// The entries may stand in any order, since each buddy is looked up by its id.
void ReadEvolutions(ConfigReader& in, Config& out) {
    in.Required(FIELDS(out.bonusEvo.abilitiesEvo, out.bonusEvo.buddiesEvo));
    in.Check(!out.bonusEvo.abilitiesEvo.empty(), "abilitiesEvo", "must not be empty");
    for (BuddyId buddy : kEnumValues<BuddyId>) {
        // None is one of the enum's values but no buddy, so it is let through without a lookup.
        in.Check(buddy == BuddyId::None || out.bonusEvo.FindBuddy(buddy), "buddiesEvo", "lacks " + EnumName(buddy));
    }
}

}  // namespace Brindlecove::Data
