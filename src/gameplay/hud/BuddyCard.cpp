/*
 * Sells a formation slot's buddy and its levels, and paints the card to match. A hire brings a
 * buddy from the deck to the field, an upgrade is paid for and then raises a level on the buddy
 * itself, and a sale walks the same price functions backwards to refund it. The card keeps a
 * reference to the buddy and a token for its stay on the field; together they tell an empty card,
 * a held buddy and a fallen one apart. Show switches the faces and ends in UpdateDisplayLevel,
 * which level-ups and currency changes also call.
 */
#include "gameplay/hud/BuddyCard.h"

#include "core/Rounding.h"
#include "gameplay/effects/TextPopOut.h"
#include "gameplay/hud/LevelBoxIndicator.h"
#include "gameplay/hud/OptionBuddy.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/ContentSlot.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/units/HitableObject.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "ui/common/RoleIcon.h"

namespace Brindlecove::Gameplay {
namespace {

using Data::kMaxAtkLevel;
using Data::kMaxHpLevel;
using Managers::BuddyManager;
using Managers::CurrencyManager;

constexpr int kLevelsPerTier = 5;
constexpr float kCrossScale = 0.54f;

/// Whether the step up from this attack level is an evolution.
bool EndsTier(int atkLevel) { return atkLevel > 0 && atkLevel % kLevelsPerTier == 0; }

// An index past the end of the deck gives null, which hides that hire option and makes its click
// do nothing.
const Data::CharacterDataSO* DeckBuddy(int index) {
    const auto& deck = BuddyManager::Instance().Data().CurrentDeck;
    return index < std::ssize(deck) ? BuddyManager::GetDefaultCharacterData(deck[index].Id) : nullptr;
}

std::string Whole(float value) { return fmt::format("{:.0f}", value); }
std::string Level(int level) { return fmt::format("Lv{}", level); }

void Click() { Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick); }

}  // namespace

// The level passed in is the one the buddy has now. With a hire cost of 100, a base of 20 and 10
// percent, level 3 costs 100 + (20 + 10) * 3 = 190. Levels 5 and 10 end a tier and use the
// evolution price instead, with the additional cost counted once and twice.
float BuddyCard::GetCostAtkBuddy(std::string_view buddyName, int level) {
    const Data::CharacterDataSO& buddy = *BuddyManager::GetDefaultCharacterData(buddyName);
    if (level <= 0) return buddy.hireCost;
    const int tiersDone = level / kLevelsPerTier;
    if (EndsTier(level)) return buddy.baseEvoCost + static_cast<float>(tiersDone) * buddy.additionalEvoCost;
    return buddy.hireCost +
           (buddy.baseCostAtk + buddy.hireCost * buddy.addPercentAtk / 100) * static_cast<float>(level);
}

// Unlike the attack price, this takes the level to be reached. Level 1 comes with the hire and is
// free. With a hire cost of 100, a base of 20 and 10 percent, level 2 costs 130 and level 3 costs
// 140.
float BuddyCard::GetCostHpBuddy(std::string_view buddyName, int level) {
    const Data::CharacterDataSO& buddy = *BuddyManager::GetDefaultCharacterData(buddyName);
    if (level < 2) return 0;
    return buddy.hireCost + buddy.baseCostHp +
           buddy.hireCost * buddy.addPercentHp / 100 * static_cast<float>(level - 1);
}

void BuddyCard::OnEnabled() {
    CurrencyManager::Instance().OnCurrencyChanged.Listen(*this, &BuddyCard::UpdateDisplayLevel);
    // The listener hears only later changes, so the card is brought up to date once by hand.
    UpdateDisplayLevel();
}

void BuddyCard::OnFrame() {
    // Outside a run nobody falls: a buddy that is gone then was taken off the field by someone else.
    if (HasFallen() && !GameManager::Instance().isStart && UIManager::Instance().IsPreparing()) {
        currentBuddy = nullptr;
        Show(Face::Empty);
    }
    // Set after the check above, so that a card emptied in this frame no longer shows the fallen
    // panel.
    fallenPanel->SetActive(HasFallen());
}

// Upgrades, refunds and the level display get their buddy here, so one that has fallen can be
// neither sold nor levelled.
Players* BuddyCard::GetCurrentBuddy() const { return fielded.IsAlive() ? currentBuddy.Get() : nullptr; }

bool BuddyCard::HasFallen() const { return currentBuddy && !fielded.IsAlive(); }

bool BuddyCard::CanAfford(float price) const {
    return price <= static_cast<float>(CurrencyManager::Instance().GetBalance(coinKey));
}

bool BuddyCard::Pay(float price, const Persistence::SaveUnit& purchase) const {
    return CanAfford(price) && CurrencyManager::Instance().SpendCurrency(coinKey, Core::TruncateToInt(price), purchase);
}

// Hiring and sending home

void BuddyCard::PlusButton() {
    Click();
    // Closes the hire list on the other cards, so that opening this one leaves no second list on
    // display.
    for (const auto& card : UIManager::Instance().GetBuddiesCard())
        if (card != this && card->selectBuddyPanel->IsActiveSelf()) card->Show(Face::Empty);
    Show(selectBuddyPanel->IsActiveSelf() ? Face::Empty : Face::Choosing);
}

void BuddyCard::OnClickAddBuddy(int indexBuddy) {
    const Data::CharacterDataSO* character = DeckBuddy(indexBuddy);
    if (!character || !CanAfford(character->hireCost)) return;
    const Persistence::SaveUnit purchase;
    Click();
    Dismiss();

    GameManager& game = GameManager::Instance();
    SceneObject* hired =
        game.SpawnBuddies(character->characterStats.characterName, GameManager::GetWorldPoint(*selectBuddyPanel).x);
    // Payment comes after the spawn, so a hire that puts nobody on the field costs nothing.
    if (!hired) return;
    Pay(character->hireCost, purchase);
    Players& buddy = *hired->Get<Players>();
    // Attack starts at 0 and health at 1, the levels for which Refund adds nothing to the hire
    // price.
    buddy.SetUpAtkLevel(0);
    buddy.SetUpHpLevel(1);
    game.slotBuddies[indexCard]->SetContentSlot(hired->Get<ContentSlot>());
    SetCurrentBuddy(&buddy);
    game.SaveCurrentBuddies();
    PartyChanged();
}

void BuddyCard::RemoveButton() {
    // The refund and the buddy's leaving are saved as one.
    const Persistence::SaveUnit sale;
    // The refund reads the levels and so comes before Dismiss, which clears the card's reference.
    // For a fallen buddy this block is skipped and CloseSelectBuddy returns early, leaving the
    // card as it is.
    if (const Players* buddy = GetCurrentBuddy()) {
        Click();
        Refund(*buddy);
        buddy->RemoveBuddyGameplayData(GameManager::Instance().bossMode, indexCard);
        Dismiss();
    }
    CloseSelectBuddy();
    PartyChanged();
}

void BuddyCard::Refund(const Players& buddy) const {
    // Behind the guardian's listing its cards hold the stage's party, which was paid for in the stage's coins.
    const auto credit = [key = UIManager::Instance().CoinKey()](float price) {
        CurrencyManager::Instance().AddCurrency(key, Core::TruncateToInt(price));
    };
    // Each step is truncated by itself, as in Pay, so fractions do not add up to extra coins. A
    // buddy at attack 2 and health 3 gets back the attack prices for levels 1 and 0, the health
    // prices for levels 3 and 2, and its hire cost.
    for (int level = buddy.atkLevel - 1; level >= 0; --level) credit(GetCostAtkBuddy(buddy.Name(), level));
    for (int level = buddy.hpLevel; level >= 2; --level) credit(GetCostHpBuddy(buddy.Name(), level));
    credit(buddy.CharacterData().hireCost);
}

void BuddyCard::PartyChanged() {
    UIManager& ui = UIManager::Instance();
    ui.SetupEvoButton();
    if (!ui.IsPreparing()) ui.AddButtonSkill();
}

void BuddyCard::SetCurrentBuddy(Players* buddy) {
    currentBuddy = buddy;
    if (buddy) {
        // Each stay on the field needs its own token. With an ended one left in place,
        // GetCurrentBuddy would report the new buddy as gone.
        fielded = buddy->Object().WhileActive();
        cardImage->SetSprite(buddy->CharacterData().characterIcon);
    }
    Show(Face::Holding);
}

void BuddyCard::CloseSelectBuddy() {
    if (HasFallen()) return;
    GameManager::Instance().SaveCurrentBuddies();
    SetCurrentBuddyNull();
    Show(Face::Empty);
}

void BuddyCard::ResetState() {
    Dismiss();
    // Dismiss returns early on a card without a buddy, so this call makes sure that the formation
    // slot is cleared in that case too.
    SetCurrentBuddyNull();
    Show(Face::Empty);
}

void BuddyCard::Dismiss() {
    if (!currentBuddy) return;
    GameManager::Instance().RemovePlayer(*currentBuddy);
    currentBuddy->Object().SetActive(false);
    SetCurrentBuddyNull();
}

void BuddyCard::SetCurrentBuddyNull() {
    currentBuddy = nullptr;
    GameManager::Instance().slotBuddies[indexCard]->SetContentSlot(nullptr);
}

// Levels

void BuddyCard::UpgradeAttackBuddy() {
    const Persistence::SaveUnit purchase;
    Players* buddy = GetCurrentBuddy();
    // Pay stands last in the condition, so no coins are taken when the buddy is missing or already
    // at the top level.
    if (!buddy || buddy->atkLevel >= kMaxAtkLevel || !Pay(GetCostAtkBuddy(buddy->Name(), buddy->atkLevel), purchase))
        return;
    // Tested before the level goes up, because the step from 5 to 6 is the evolution and 6 would
    // no longer match.
    if (EndsTier(buddy->atkLevel)) UIManager::Instance().OpenBonusAbiltyEvo(*buddy, parentAbilityCanvas.Get());
    buddy->SetUpAtkLevel(buddy->atkLevel + 1);
    LeveledUp(*buddy, "ATK++", {1, 0, 0, 1});
}

void BuddyCard::UpgradeHealthBuddy() {
    const Persistence::SaveUnit purchase;
    Players* buddy = GetCurrentBuddy();
    if (!buddy || buddy->hpLevel >= kMaxHpLevel || !Pay(GetCostHpBuddy(buddy->Name(), buddy->hpLevel + 1), purchase))
        return;
    buddy->SetUpHpLevel(buddy->hpLevel + 1);
    LeveledUp(*buddy, "HP++", {0, 1, 0, 1});
}

void BuddyCard::LeveledUp(Players& buddy, std::string text, Color color) {
    GameManager& game = GameManager::Instance();
    const Vec2 position = buddy.Object().Position();
    game.SpawnObject("Levelup", position - Vec2{0, 0.6f});
    TextPopOut::Show(std::move(text), position, 1, 0.5f, color);
    buddy.SavePlayer(guardianMode, indexCard);
    game.SaveCurrentBuddies();
    // The level rises only after the payment, so a refresh set off by the currency change could
    // still have shown the old one.
    UpdateDisplayLevel();
}

// What the card shows

void BuddyCard::Show(Face face) {
    plusButton->Object().SetActive(face != Face::Holding);
    plusButton->Object().SetPlace(face == Face::Choosing ? crossPlace : Place::Fill());
    xIcon->SetScale(face == Face::Choosing ? kCrossScale : 1);
    emptyHint->SetActive(face == Face::Empty);
    selectBuddyPanel->SetActive(face == Face::Choosing);
    mainCardPanel->SetActive(face == Face::Holding);
    // Stops a turn still under way, which would otherwise compete with the new one. At 45 degrees
    // the plus reads as a cross.
    xIcon->KillTweens();
    Tween::Rotate(*xIcon, face == Face::Choosing ? 45 : 0, 0.15f);
    // Comes last because the hire list is filled only once its panel has been made active.
    UpdateDisplayLevel();
}

void BuddyCard::UpdateDisplayLevel() {
    if (selectBuddyPanel->IsActiveSelf()) UpdateHireList();
    if (Players* buddy = GetCurrentBuddy()) {
        UpdateAttackArea(*buddy);
        UpdateHealthArea(*buddy);
    }
}

void BuddyCard::UpdateHireList() {
    for (int i = 0; i < std::ssize(optionBuddies); ++i) {
        OptionBuddy& option = *optionBuddies[i];
        const Data::CharacterDataSO* character = DeckBuddy(i);
        option.Object().SetActive(character != nullptr);
        if (!character) continue;
        option.SetUpOptionBuddy(fmt::format("{}", character->hireCost), character->characterIcon);
        option.textName->SetText(character->characterStats.characterName);
        option.roleIcon->SetSprite(UI::RoleIcon(character->buddyRole));
        option.SetEnableBlocker(!CanAfford(character->hireCost));
    }
}

void BuddyCard::UpdateAttackArea(Players& buddy) {
    const int level = buddy.atkLevel, tier = buddy.Tier();
    const bool top = level >= kMaxAtkLevel, evolving = EndsTier(level) && !top;
    const float price = GetCostAtkBuddy(buddy.Name(), level);

    // A finished tier shows a full row, where the remainder alone would light nothing: level 5
    // lights five boxes, level 7 lights two.
    LightBoxes(EndsTier(level) ? kLevelsPerTier : level % kLevelsPerTier);
    // Tiers count from 1 and pictures from 0.
    weaponImage->SetSprite(Data::PictureAt(buddy.CharacterData().weaponUIIcon, tier - 1));
    textLevelAtk->SetText(Level(tier));
    textDamageValue->SetText(Whole(buddy.GetTotalDamage()));
    textCostAtk->SetText(Whole(price));
    textCostEvo->SetText(Whole(price));
    textCurrentLevel->SetText(Level(tier));
    textNextLevel->SetText(Level(tier + 1));

    evoPanel->SetActive(evolving);
    normalPanel->SetActive(!evolving);
    coinAtkCost->SetActive(!top);
    panelMaxSign->SetActive(top);

    upgradeAttackButton->interactable = !top && CanAfford(std::trunc(price));
    allBackground->SetSprite(evolving ? evoBackgroundSprite : normlBackgroundSprite);
    // The disabled picture tells a buddy at the top level from a player who is short of coins.
    allBackground->disabledSprite = top ? maxBackgroundSprite : disableBackgroundSprite;
}

void BuddyCard::UpdateHealthArea(Players& buddy) {
    const bool top = buddy.hpLevel >= kMaxHpLevel;
    const float price = GetCostHpBuddy(buddy.Name(), buddy.hpLevel + 1);

    textLevelHp->SetText(Level(buddy.hpLevel));
    textHpValue->SetText(Whole(buddy.Object().Get<HitableObject>()->GetHealth()));
    textCostHp->SetText(top ? "MAX" : Whole(price));
    coinHpCost->SetActive(!top);

    upgradeHpButton->interactable = !top && CanAfford(price);
    levelUpHp->disabledSprite = top ? maxBackgroundSpriteHp : disableBackgroundSpriteHp;
}

void BuddyCard::ShowDisplayLevelHealthBuddy() {
    // Borrows the boxes that otherwise show attack progress; the next UpdateDisplayLevel with a
    // buddy on the field puts the attack count back.
    if (const Players* buddy = GetCurrentBuddy()) LightBoxes(buddy->hpLevel);
}

void BuddyCard::LightBoxes(int count) {
    for (int i = 0; i < std::ssize(levelBoxIndicator); ++i) levelBoxIndicator[i]->ActivateBox(i < count);
}

}  // namespace Brindlecove::Gameplay
