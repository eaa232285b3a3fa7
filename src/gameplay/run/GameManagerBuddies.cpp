// The party: fielding, saving and reviving buddies, and welcoming new ones.

#include "data/Config.h"
#include "data/Lookup.h"
#include "gameplay/effects/TextPopOut.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/ContentSlot.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/Ground.h"
#include "gameplay/run/Nearest.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/skills/ISkill.h"
#include "gameplay/skills/SetBuffDebuff.h"
#include "gameplay/units/Players.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/StatHandler.h"
#include "platform/Services.h"
#include "ui/common/TutorialProgress.h"
#include "ui/evolution/EvoCard.h"
#include "ui/unlock/NewHeroUnlockPopUp.h"

namespace Brindlecove::Gameplay {

using namespace Managers;
using Data::HasIndex;

namespace {

/// Who joins the journey at which stage index, in the order in which they join: each from the stage on which the
/// roster first counts them unlocked. Those who are there from the start need no welcome.
std::vector<std::pair<BuddyId, int>> Unlocks() {
    // Holds pairs of buddy and stage index, built afresh from the configuration on each call.
    std::vector<std::pair<BuddyId, int>> unlocks;
    // The configured stage counts from one and the index from zero: unlockedAt 4 gives index 3,
    // while 1 gives 0 and is left out.
    for (int buddy = 0; buddy < kBuddyCount; ++buddy)
        if (const int stage = Data::Config::Get().characters.at(buddy).unlockedAt - 1; stage > 0)
            unlocks.emplace_back(static_cast<BuddyId>(buddy), stage);
    // The sort is stable, so buddies who join on the same stage keep the order of their ids.
    std::ranges::stable_sort(unlocks, {}, &std::pair<BuddyId, int>::second);
    return unlocks;
}

Data::BuddyGameplayData& RunState() { return BuddyGameplayManager::Instance().Data(); }

}  // namespace

// The formation and its save

SceneObject* GameManager::SpawnBuddies(std::string_view nameBuddies, float posXSpawn) {
    // The pool holds more than buddies, and a name may come from a save.
    if (!ParseEnum<BuddyId>(nameBuddies)) return nullptr;
    // Takes the object from the pool at ground height. Null here means that the pool had none to
    // give, and callers must expect it.
    Players* buddy = Spawn<Players>(nameBuddies, {posXSpawn, kGroundY});
    if (!buddy) return nullptr;
    // Buddies become siblings of the hero, who must therefore have a parent by now.
    buddy->Object().SetParent(*monkeyPlayer->Object().Parent());
    AddPlayer(*buddy);
    return &buddy->Object();
}

// Null stands for an index out of range, an empty slot and a buddy that is switched off alike,
// since the slot itself hides inactive content.
Players* GameManager::BuddyInSlot(int slot) const {
    const ContentSlot* content = HasIndex(slotBuddies, slot) ? slotBuddies[slot]->GetContentSlot() : nullptr;
    return content ? content->Object().Get<Players>() : nullptr;
}

// Compares addresses and not names, so two buddies of one kind are told apart. A buddy that
// CheckRevive brought back has been given no slot, and yields nullopt.
std::optional<int> GameManager::SlotOf(const Players& buddy) const {
    for (int slot = 0; slot < std::ssize(slotBuddies); ++slot)
        if (BuddyInSlot(slot) == &buddy) return slot;
    return std::nullopt;
}

// Writes one entry per slot. With a buddy standing in slot 0, a fallen one awaited in slot 1 and
// nobody in slot 2, entry 0 is read from the field, entry 1 is carried over from the last save,
// and entry 2 is left blank.
void GameManager::SaveCurrentBuddies() {
    const auto& saved = RunState().BuddiesOf(bossMode);
    buddiesCurrentData.assign(slotBuddies.size(), {});
    for (int slot = 0; slot < std::ssize(slotBuddies); ++slot) {
        if (const Players* buddy = BuddyInSlot(slot))
            buddiesCurrentData[slot] = {buddy->Name(), buddy->atkLevel, buddy->hpLevel, buddy->currentEvos};
        else if (slotBuddies[slot]->awaitsFallen && HasIndex(saved, slot))
            buddiesCurrentData[slot] = saved[slot];
    }
    BuddyGameplayManager::Instance().SaveBuddies(buddiesCurrentData, bossMode);
}

// A card whose buddy has fallen but is awaited is neither filled nor closed, so it keeps what it
// shows. The loop ends with the shorter of the two lists.
void GameManager::SetupBuddyCard() {
    const auto& cards = UIManager::Instance().GetBuddiesCard();
    for (int slot = 0; slot < std::ssize(slotBuddies) && HasIndex(cards, slot); ++slot) {
        if (Players* buddy = BuddyInSlot(slot))
            cards[slot]->SetCurrentBuddy(buddy);
        else if (!slotBuddies[slot]->awaitsFallen)
            cards[slot]->CloseSelectBuddy();
    }
}

void GameManager::RetrieveBuddiesData() {
    // The tutorial starts from nothing. A won stage shows that this is no new player, whatever the device remembers.
    Data::BuddyGameplayData& record = RunState();
    const UI::TutorialProgress* tutorial = GetTutorial();
    if (tutorial && tutorial->currentPhaseType == TutorialPhaseType::Start && record.CurrentStage == 0) {
        record.Buddies.clear();
        record.GuardianBuddies.clear();
        record.Episodes.clear();
        record.LevelChiUpgrade = record.LevelChiGuardian = 0;
        BuddyGameplayManager::Instance().Save();
    }
    // The mode decides which of the two formations is worked on. SpawnBuddiesPrev fields whatever
    // this list holds.
    buddiesCurrentData = record.BuddiesOf(bossMode);
}

void GameManager::SpawnBuddiesPrev() {
    // A revived buddy is on no card, so nobody else would take it off the field.
    DismissBuddies();
    // Every stretch of ground that listens to this event switches itself off, so the first stretch
    // must be laid afterwards or it would vanish at once.
    OnStartState();
    Ground::LayFirst();

    // A copy, so that the loop stays valid even if something set off by a spawn rewrites the
    // current data.
    const auto saved = buddiesCurrentData;
    for (int slot = 0; slot < std::ssize(saved); ++slot)
        SpawnBuddiesAfterReset(saved[slot].name, saved[slot].levelAtk, saved[slot].levelHp, saved[slot].evoChoice,
                               slot);
    UIManager::Instance().OfferOwedEvolution();

    // The chest reward waits until the welcome panel is closed, so the two do not cover each
    // other. As long as no pop-up can be found, the wait goes on.
    Start(WaitUntilBoolTrue([this] { return GetUnlockPopUp() && !GetUnlockPopUp()->PanelNewHeroUnlock().IsActive(); },
                            [this] { CheckChestReward(); }));
    PlayPendingCoinFlight();
}

// Rebuilds one saved buddy in its old place. A name that is no BuddyId spawns nothing, and slot
// and card are then left as they were.
void GameManager::SpawnBuddiesAfterReset(const std::string& nameBuddies, int levelAtk, int levelHp,
                                         const std::vector<Data::EvoChoice>& evoChoices, int indexPos) {
    const auto& cards = UIManager::Instance().GetBuddiesCard();
    if (!HasIndex(cards, indexPos) || !HasIndex(slotBuddies, indexPos)) return;
    // The buddy appears level with the centre of its card, converted from the screen to the field.
    SceneObject* object = SpawnBuddies(nameBuddies, GetWorldPoint(*cards[indexPos]->selectBuddyPanel).x);
    if (!object) return;

    Players& buddy = *object->Get<Players>();
    buddy.SetUpAtkLevel(levelAtk);
    buddy.SetUpHpLevel(levelHp);
    buddy.LoadData(levelAtk, levelHp, evoChoices);
    for (const Data::EvoChoice& choice : evoChoices) ApplyEvolution(buddy, choice);

    // Seating the buddy also clears awaitsFallen, so the next save reads this slot from the field
    // again.
    slotBuddies[indexPos]->SetContentSlot(object->Get<ContentSlot>());
    cards[indexPos]->SetCurrentBuddy(&buddy);
}

void GameManager::DismissBuddies() {
    // Walks a copy, so that a buddy which leaves the list while being switched off cannot upset
    // the loop.
    for (const Ref<Players>& buddy : std::vector(buddiesList)) buddy->Object().SetActive(false);
    ClearPlayerList();
    // Emptying a slot also drops its claim on a fallen buddy. A save made after this writes blank
    // entries, so a party that is to be kept must be saved first.
    for (const Ref<SlotBuddy>& slot : slotBuddies) slot->SetContentSlot(nullptr);
}

void GameManager::ResetBuddies() {
    Log::Info("Resetting buddies");
    const Persistence::SaveUnit reset;
    // Only the stage formation goes. The guardian formation, the episodes and the Chi levels stay,
    // unlike in the tutorial's reset.
    RunState().Buddies.clear();
    BuddyManager::Instance().SaveDeck({BuddyId::Pig, BuddyId::Rooster, BuddyId::None, BuddyId::None});
    CurrencyManager& currency = CurrencyManager::Instance();
    // Spends exactly the present balance, which brings the coins to zero.
    currency.SpendCurrency(InventoryKey::Coins, currency.GetBalance(InventoryKey::Coins), reset);

    buddiesCurrentData.clear();
    DismissBuddies();
    UIManager::Instance().DisableAllButtonSkill();
    BuddyGameplayManager::Instance().Save();
}

std::string GameManager::GetBuddyNameSafe(int index) const {
    const bool isFilled = HasIndex(buddiesCurrentData, index) && !buddiesCurrentData[index].name.empty();
    return isFilled ? buddiesCurrentData[index].name : "None";
}

// A choice that matches neither kind of evolution is passed over in silence.
void GameManager::ApplyEvolution(Players& buddy, const Data::EvoChoice& choice) {
    if (GetAbilityEvo(choice) || GetBuddyEvo(choice)) SetBuffDebuff::ApplyEvolution(buddy, choice);
}

const Data::BonusEvo* GameManager::GetAbilityEvo(const Data::EvoChoice& choice) const { return UI::GetEvo(choice); }

const Data::BuddyAbility* GameManager::GetBuddyEvo(const Data::EvoChoice& choice) const {
    return UI::GetBuddyEvo(choice);
}

// Who is on the field

void GameManager::AddPlayer(Players& player) {
    if (GetBuddyIndex(player) < 0) buddiesList.push_back(player);
}

void GameManager::RemovePlayer(Players& player) { std::erase(buddiesList, Ref(player)); }

// The index follows the order in which buddies came onto the field, not their slots. It is -1 for
// a unit that is not listed, which AddPlayer relies on to keep out duplicates.
int GameManager::GetBuddyIndex(const Players& player) const {
    const auto found = std::ranges::find(buddiesList, &player, &Ref<Players>::Get);
    return found == buddiesList.end() ? -1 : static_cast<int>(found - buddiesList.begin());
}

Players* GameManager::GetClosestPlayer(Vec2 pos) const { return Nearest(buddiesList, pos); }

int GameManager::CountPlayersByName(std::string_view playerName) const {
    return static_cast<int>(std::ranges::count(buddiesList, playerName, &Players::Name));
}

bool GameManager::UseSkillBuddies(std::string_view buddyName) {
    bool casting = false;
    for (const Ref<Players>& buddy : buddiesList) {
        // TakeAim is asked last, so only a buddy of the right name that has a skill is asked to
        // aim. One success among several namesakes is enough for a true result.
        if (buddy->Name() != buddyName || !buddy->skill || !buddy->skill->TakeAim()) continue;
        buddy->UseSkill();
        casting = true;
    }
    return casting;
}

void GameManager::SetStatMonkey() { monkeyPlayer->SetStat(); }

// The Dog's gift

void GameManager::AllowRevives() {
    maxResurrection = 0;
    // Looks at the buddies now on the field, so the party must be in place before this is called.
    isCanRevive = CountPlayersByName("Dog") > 0;
    if (!isCanRevive) return;
    const int level = BuddyManager::Instance().GetBuddyLevel(BuddyId::Dog);
    maxResurrection =
        static_cast<int>(StatHandler::GetTotalBuddyStat(BuddyId::Dog, level, BonusStatType::RessurectAlly));
}

void GameManager::CheckRevive() {
    if (!isCanRevive || lastHeroesDeathName == Players::kHeroName || buddiesList.empty()) return;
    // The position is worked out before the spawn adds the revived buddy to the list, so back() is
    // still the one who was last until now.
    SceneObject* revived = SpawnBuddies(lastHeroesDeathName, buddiesList.back()->Object().Position().x + posInterval);
    if (!revived) return;
    // A revival is used up only once the spawn has succeeded. With two left, the first brings the
    // count to 1 and keeps the gift open; the second brings it to 0 and ends it.
    isCanRevive = --maxResurrection > 0;

    HitableObject& health = *revived->Get<HitableObject>();
    // Lowers the health through damage: at 200 health and a share of 0.3, it deals 140 and 60
    // remain, if nothing softens the blow.
    health.GetDamage(health.health * (1 - healthRevivePercentage));
    TextPopOut::Show("Revived", revived->Position() + Vec2{0, 2.5f}, 2, 0.5f, Rgb(0x00ff00));
    SpawnObject("SmokeExplosion", revived->Position());
}

// New buddies

UI::NewHeroUnlockPopUp* GameManager::GetUnlockPopUp() {
    // Searches the world only while no pop-up is held, then keeps the one it found.
    if (!newHeroUnlockPopUp) newHeroUnlockPopUp = World::Get().Find<UI::NewHeroUnlockPopUp>();
    return newHeroUnlockPopUp.Get();
}

void GameManager::CheckNewHeroUnlock() {
    // The flag is lowered as it is read, so each raising leads to one check.
    if (!std::exchange(isUnlockNewHero, false)) return;
    for (const auto& [buddy, stage] : Unlocks()) ShowHeroUnlockOnce(buddy, stage);
}

void GameManager::ShowHeroUnlockOnce(BuddyId buddyId, int stage) {
    Platform::Preferences& preferences = Platform::Services::Get().preferences;
    // The Dog's key is "HeroUnlock_Dog". Renaming an id would change its key, and its welcome
    // would be shown again.
    const std::string key = "HeroUnlock_" + EnumName(buddyId);
    // The pop-up is looked for last, and its absence leaves the key unset, so the welcome is still
    // owed.
    if (stage != currentStage || preferences.GetInt(key) != 0 || !GetUnlockPopUp()) return;

    GetUnlockPopUp()->ShowPopup(buddyId);
    preferences.SetInt(key, 1);
    preferences.Save();
    OnBuddyUnlocked(buddyId, BuddyManager::Instance().GetBuddyLevel(buddyId));
}

// For trying things out

void GameManager::SetPosBuddies() {
    // Buddies and positions are paired by index, and whatever the longer list has left over is
    // ignored.
    for (std::size_t i = 0; i < std::min(buddiesList.size(), buddiestPos.size()); ++i) {
        SceneObject& buddy = buddiesList[i]->Object();
        Tween::Jump(buddy, {buddiestPos[i]->Position().x, buddy.Position().y}, 1, 0.5f).With(Ease::Linear);
    }
}

void GameManager::SetAllBuddyDead() {
    // Again a copy, since a death may take the buddy off the list.
    for (const Ref<Players>& buddy : std::vector(buddiesList)) buddy->GetHitableObject().Dead();
    monkeyPlayer->GetHitableObject().Dead();
}

void GameManager::LevelUpBuddy(std::string_view buddyId) {
    const std::optional<BuddyId> buddy = ParseEnum<BuddyId>(buddyId);
    // Unlike SpawnBuddies, which quietly returns null for an unknown name, this one throws.
    if (!buddy) throw std::invalid_argument(fmt::format("No buddy is named {}", buddyId));
    BuddyManager::Instance().LevelUp(*buddy);
}

}  // namespace Brindlecove::Gameplay
