#pragma once

#include "data/Reflection.h"

/// The vocabulary that saves, configuration, battle and lobby share. Saves hold the numbers, and the names serve as
/// item ids and pool keys, so a member is never moved or respelt.
namespace Brindlecove {
inline namespace GlobalEnum {

/// Every currency, material and token that the player holds.
NAMED_ENUM(InventoryKey, Gems, Energy, WhiteJade, Scroll, RodDesign, GourdDesign, CrownDesign, BodyDesign,
           SealFortitude, SealJoy, SealCreativity, SealPeace, AdsToken, BossKey, Coins, CoinGuardian)

/// What an attack takes from the battle pool.
NAMED_ENUM(SpawnableObject, None, Boss, Tower, Bullet, Item, ParabolicBullet, Slash, DragonBullet, FireField,
           SnakeBullet)

NAMED_ENUM(CharacterList, None, Monkey, Rooster, Pig, Ox, IndiaEnemyNormal_1, GroundPopUpEnemy, BlockerEnemy,
           IndiaEnemyRanged_1, IndiaEnemyNormal_2, IndiaEnemyFlying_1, IndiaEnemyFlying_2, IndiaEnemyFlying_3, Player)

NAMED_ENUM(MenuTab, Shop, Hero, Battle, Buddy, Boss, None)
NAMED_ENUM(ShopTab, Specials, Packs, Gems, None)
NAMED_ENUM(Rarity, Common, Rare, Epic, Calestial, Mythical)

/// The hero's equipment slots.
NAMED_ENUM(SlotType, Rod, Gourd, Crown, Body)

/// None marks an empty deck slot.
NAMED_ENUM(BuddyId, Pig, Ox, Rooster, Rat, Dragon, Snake, Rabbit, Dog, None)
NAMED_ENUM(BuddyRoles, Sentinel, Hunter, Mage, Enchancer)

/// The stat that a buddy's level milestone improves.
NAMED_ENUM(BonusStatType, ATK, HP, KnockbackChance, StunDuration, AirborneTime, CooldownReduction, ProjectilePlus,
           PoisonDuration, BreathDuration, AOE, SlowDuration, VenomEffect, HealingEffect, HealingDuration,
           PassiveCooldown, RessurectAlly)

/// The stat that an evolution or a buff changes.
NAMED_ENUM(StatType, BaseHP, BaseATK, MoveSpeed, KnockbackChance, StunDuration, Poison, Range, AOE, AttackCooldown,
           AttackDuration, ProjectileSpeed, CritRate, CritDamage, None)

NAMED_ENUM(ValueType, Percentage, Flat)
NAMED_ENUM(StageStatus, Completed, Ongoing, Upcoming)

/// The tutorial's phases, in the order in which they are played.
NAMED_ENUM(TutorialPhaseType, Start, FirstSkill, NewPig, NewRooster, UpgradeAtkHp, UpgradeMonkey, NewRabbit,
           UpgradeHero, AddingRabbit, GetGate, OpenGate, NewGuardianMode, StartGuardianMode, GameplayGuardianMode,
           FinishGuardianMode, FinishTutorial)

inline constexpr int kBuddyCount = kEnumCount<BuddyId> - 1;

/// The design currencies, in slot order.
inline constexpr std::array kDesignKeys{InventoryKey::RodDesign, InventoryKey::GourdDesign, InventoryKey::CrownDesign,
                                        InventoryKey::BodyDesign};

/// The seals, in the order of the roles that they level.
inline constexpr std::array kSealKeys{InventoryKey::SealFortitude, InventoryKey::SealJoy, InventoryKey::SealCreativity,
                                      InventoryKey::SealPeace};

constexpr InventoryKey DesignKeyOf(SlotType slot) { return kDesignKeys[EnumIndex(slot)]; }

}  // namespace GlobalEnum

namespace Data {

/// Ability is a lasting boost of one of the buddy's stats; Buddy is one of the four abilities of its skill.
NAMED_ENUM(EvoType, Ability, Buddy)

}  // namespace Data
}  // namespace Brindlecove
