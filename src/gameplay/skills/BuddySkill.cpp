/*
 * Gives skills a common view of their owner, the living party and the owner's button. The getters
 * read from the unit at the moment of the call, so SetPlayer must come before any of them.
 */
#include "gameplay/skills/BuddySkill.h"

#include "gameplay/hud/ButtonSkillBuddies.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/SetBuffDebuff.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void BuddySkill::SetPlayer(Players& unit) { player = unit; }

const Data::CharacterDataSO& BuddySkill::Character() const { return player->CharacterData(); }
int BuddySkill::GetAtkLevel() const { return player->GetAtkLevel(); }
int BuddySkill::GetLevelThisBuddy() const { return player->GetLevelThisBuddy(); }
float BuddySkill::GetMaxHP() const { return player->GetHitableObject().maxHealth; }
float BuddySkill::GetDamage() const { return player->GetTotalDamage(); }

std::vector<Ref<Players>> BuddySkill::Party() {
    const GameManager& battle = GameManager::Instance();
    // A copy, so adding the hero and dropping the dead leaves the battle's own list untouched.
    auto party = battle.buddiesList;
    party.push_back(battle.monkeyPlayer);
    std::erase_if(party, [](const Ref<Players>& unit) { return !unit || !unit->IsLive(); });
    return party;
}

void BuddySkill::RaiseAttack(const std::vector<Ref<Players>>& allies, float percent, float seconds) {
    const auto raise = [&] {
        for (const auto& ally : allies) SetBuffDebuff::Take().SetBuff(*ally, StatType::BaseATK, percent, seconds, true);
    };
    // With a HUD present, the buffs run inside one call that refreshes the cards once, not once
    // per ally. Without one they are still applied.
    if (UIManager::HasInstance())
        UIManager::Instance().RefreshCardsOnceAfter(raise);
    else
        raise();
}

ButtonSkillBuddies* BuddySkill::OwnButton() {
    // The search runs only while the list is empty. Its result is kept, so entries may have died
    // since and are tested below.
    if (skillButtons.empty()) skillButtons = World::Get().FindAll<ButtonSkillBuddies>(Among::All);
    for (const auto& button : skillButtons)
        if (button && player == button->GetPlayer()) return button.Get();
    return nullptr;
}

}  // namespace Brindlecove::Gameplay
