// The choice that a buddy is given at every fifth attack level, and the way to the viewer of what was chosen.

#include <numeric>

#include "core/WhileAlive.h"
#include "data/Config.h"
#include "data/Lookup.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/SceneLoadManager.h"
#include "ui/evolution/EvoCard.h"
#include "ui/evolution/EvolutionPanel.h"

namespace Brindlecove::Gameplay {
namespace {

using Data::EvoChoice;
using Data::EvoType;

/// The abilities that the buddy lacks, or all of them once it lacks none.
std::vector<int> AbilityCandidates(const EvolvingBuddy& buddy) {
    // Abilities are handled as their indices in the buddy's table: with three of them and index 1
    // held, the result is 0 and 2.
    std::vector<int> all(Data::Config::Get().bonusEvo.FindBuddy(buddy.id)->abilities.size());
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> lacking = all;
    // Only a choice of type Buddy has an ability's index in abilitiesIndex. In one of type Ability
    // the same field is the index of a boost, so counting it here would strike out an ability that
    // the buddy still lacks.
    for (const EvoChoice& held : buddy.held)
        if (held.evoType == EvoType::Buddy) std::erase(lacking, held.abilitiesIndex);
    return lacking.empty() ? all : lacking;
}

/// Puts a pair on offer: the one that was kept, while the buddy may still be offered it, or else any but the last one,
/// unless there is no other.
void Roll(AllEvoProp& choice, const std::vector<EvoChoice>& kept) {
    const EvolvingBuddy& buddy = *choice.evolving;
    const Data::BonusEvoSO& tables = Data::Config::Get().bonusEvo;
    // The number of evolutions held picks the level of the tables, and the last level serves for
    // all beyond it: with three levels, a buddy that holds 0, 1, 2 or 5 gets level 0, 1, 2 or 2.
    const int level = std::min<int>(buddy.held.size(), tables.abilitiesEvo.size() - 1);
    // A pair is the boost first and the ability second. The search, the erasure and the two option
    // buttons all rely on that order.
    const auto offerOf = [&](std::pair<int, int> pair) {
        return std::vector<EvoChoice>{{EvoType::Ability, pair.first, level},
                                      {EvoType::Buddy, pair.second, level, buddy.id}};
    };

    std::vector<std::pair<int, int>> pairs;
    for (const int ability : AbilityCandidates(buddy))
        for (int boost = 0; boost < std::ssize(tables.BoostsAt(level)); ++boost) pairs.emplace_back(boost, ability);
    // Each pair is turned into a full offer before it is compared, so a kept offer from another
    // level, or with an ability that is no longer a candidate, is not found. An empty one matches
    // nothing, as an offer has two entries.
    const bool keeps = std::ranges::find(pairs, kept, offerOf) != pairs.end();
    // Only the exact pair is struck out, so one half of it may come up again. Two boosts and two
    // lacking abilities make four pairs, of which three remain. Closing a choice leaves the last
    // pair in place, so it may stem from an earlier choice.
    if (!keeps && choice.bonusEvo1 && pairs.size() > 1)
        std::erase(pairs, std::pair(choice.bonusEvo1->abilitiesIndex, choice.bonusEvo2->abilitiesIndex));

    const std::vector<EvoChoice> offer = keeps ? kept : offerOf(Random::Pick(pairs));
    choice.bonusEvo1 = offer[0];
    choice.bonusEvo2 = offer[1];
}

void ShowOffer(const OptionEvoAbility& view, const EvoChoice& offer) {
    const auto card = UI::EvoCard::Of(offer);
    view.iconImageAbility->SetSprite(card.icon);
    view.textName->SetText(card.name);
    view.textDesc->SetText(card.description);
}

/// The buddy's saved entry, while it is still the one that the choice was opened for. A fallen buddy comes back from
/// it, so that is where its evolution waits. One that was sent home has no entry, or has left it to a new hire.
Data::DataBuddyGameplay* SavedEntry(const EvolvingBuddy& buddy, bool guardian) {
    auto& entries = Managers::BuddyGameplayManager::Instance().Data().BuddiesOf(guardian);
    if (!buddy.slot || !Data::HasIndex(entries, *buddy.slot)) return nullptr;
    Data::DataBuddyGameplay& entry = entries[*buddy.slot];
    // A new hire of the same kind can have the same name, so level and evolutions are compared
    // too. The level may have risen since the choice was opened, but the evolutions must be the
    // very same, or a choice could be added twice.
    const bool same =
        entry.name == EnumName(buddy.id) && entry.levelAtk >= buddy.atkLevel && entry.evoChoice == buddy.held;
    return same ? &entry : nullptr;
}

// Works on the save alone, as there is no fighter to change. The offer is cleared with the choice,
// since it was rolled for a level that is now used up. Without a matching entry nothing is kept.
void KeepForFallen(const EvolvingBuddy& buddy, const EvoChoice& evo, bool guardian) {
    Data::DataBuddyGameplay* entry = SavedEntry(buddy, guardian);
    if (!entry) return;
    entry->evoChoice.push_back(evo);
    entry->evoOffer.clear();
    Managers::BuddyGameplayManager::Instance().Save();
}

}  // namespace

const Data::BonusEvo* UIManager::GetAbilityEvo(const EvoChoice& evo) const { return UI::GetEvo(evo); }

const Data::BuddyAbility* UIManager::GetBuddyEvo(const EvoChoice& evo) const { return UI::GetBuddyEvo(evo); }

void UIManager::OpenBonusAbiltyEvo(Players& pl, SceneObject* newParent) {
    currentPlayerGetEvoBonus = pl;
    // Holds what identifies the buddy, so that the choice can still be settled through its saved
    // entry when the fighter itself is gone.
    allEvoProp.evolving = {pl.Object().WhileActive(), pl.GetBuddyId(), gameManager->SlotOf(pl), pl.atkLevel,
                           pl.currentEvos};
    if (newParent) lastAbilityParent = newParent;
    if (lastAbilityParent) {
        allEvoProp.panelBonusAbilityEvo->SetParent(*lastAbilityParent);
        allEvoProp.panelBonusAbilityEvo->SetPlace(Place::Fill());
    }
    allEvoProp.panelBonusAbilityEvo->SetActive(true);
    allEvoProp.portrait->SetSprite(pl.CharacterData().characterIcon);
    // A buddy with two evolutions shows the first two frames with their icons and hides the
    // others. The frame is the parent of the image, so that is what gets switched.
    for (std::size_t i = 0; i < allEvoProp.equipStatusImages.size(); ++i) {
        Image& image = *allEvoProp.equipStatusImages[i];
        const bool held = i < pl.currentEvos.size();
        image.Object().Parent()->SetActive(held);
        if (held) image.SetSprite(UI::EvoCard::Of(pl.currentEvos[i]).icon);
    }
    OfferEvolutions(true);
}

// Needs an open choice, which both callers see to. On opening, the saved pair stands if it is
// still valid. A reroll passes an empty one instead, which makes Roll draw anew and avoid the pair
// on show.
void UIManager::OfferEvolutions(bool keepSaved) {
    rerollButton->SetActive(true);
    Data::DataBuddyGameplay* entry = SavedEntry(*allEvoProp.evolving, guardianMode);
    Roll(allEvoProp, entry && keepSaved ? entry->evoOffer : std::vector<EvoChoice>());
    // Kept where the evolution waits, so that a restart offers no new pair for nothing.
    std::vector<EvoChoice> offer{*allEvoProp.bonusEvo1, *allEvoProp.bonusEvo2};
    // Saves only when the pair has changed. Without an entry the offer lives in allEvoProp alone.
    if (entry && entry->evoOffer != offer) {
        entry->evoOffer = std::move(offer);
        Managers::BuddyGameplayManager::Instance().Save();
    }
    ShowOffer(allEvoProp.optionEvoAbilities[0], *allEvoProp.bonusEvo1);
    ShowOffer(allEvoProp.optionEvoAbilities[1], *allEvoProp.bonusEvo2);
}

void UIManager::RerollBonusEvo() {
    if (allEvoProp.evolving)
        Managers::AdManager::Instance().ShowRewarded(Core::WhileAlive(*this, &UIManager::OnRerollEvoComplete));
}

void UIManager::OnRerollEvoComplete(bool complete) {
    // The choice is checked a second time because it may have been closed while the ad was on.
    if (complete && allEvoProp.evolving) OfferEvolutions(false);
}

void UIManager::Option1BonusEvo() { TakeEvolution(allEvoProp.bonusEvo1); }

void UIManager::Option2BonusEvo() { TakeEvolution(allEvoProp.bonusEvo2); }

// The offer refers to a field of allEvoProp, into which OfferOwedEvolution may roll the next pair,
// so nothing may read it after that call. Once the choice is closed, another press does nothing.
void UIManager::TakeEvolution(const std::optional<EvoChoice>& offer) {
    if (!allEvoProp.evolving) return;
    Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
    Managers::AnalyticsManager::Instance().LogEvoChoice(UI::EvoCard::Of(*offer).name);

    // A fighter still on the field gets the evolution itself and is saved last, with the evolution
    // already added. For any other it goes into the saved entry.
    if (allEvoProp.evolving->fielded.IsAlive()) {
        Players& buddy = *currentPlayerGetEvoBonus;
        buddy.AddBonusEvo(*offer);
        gameManager->ApplyEvolution(buddy, *offer);
        buddy.SavePlayer(guardianMode, gameManager->SlotOf(buddy));
    } else {
        KeepForFallen(*allEvoProp.evolving, *offer, guardianMode);
    }
    // The order matters: OfferOwedEvolution returns at once while a choice is open, and
    // SetupEvoButton reads the data that RetrieveBuddiesData is asked to renew.
    CloseEvolutionChoice();
    gameManager->RetrieveBuddiesData();
    SetupEvoButton();
    UpdateAllDisplayBuddyCard();
    OfferOwedEvolution();
}

void UIManager::CloseEvolutionChoice() {
    if (!allEvoProp.evolving) return;
    allEvoProp.evolving.reset();
    allEvoProp.panelBonusAbilityEvo->SetActive(false);
}

void UIManager::SetupEvoButton() {
    const auto hasEvolved = [](const Data::DataBuddyGameplay& buddy) { return !buddy.evoChoice.empty(); };
    evoButton->SetActive(std::ranges::any_of(gameManager->buddiesCurrentData, hasEvolved));
}

// A buddy of tier 3 with one evolution is owed one, as 1 < 2. Only the first debt found is opened,
// and TakeEvolution comes back here after each choice, so several are settled one after another.
void UIManager::OfferOwedEvolution() {
    if (allEvoProp.evolving) return;
    for (const Ref<BuddyCard>& card : GetBuddiesCard()) {
        // Every tier above the first was entered through an evolution.
        Players* buddy = card->GetCurrentBuddy();
        if (buddy && std::ssize(buddy->currentEvos) < buddy->Tier() - 1)
            return OpenBonusAbiltyEvo(*buddy, card->parentAbilityCanvas.Get());
    }
}

void UIManager::OpenEvoPanel() {
    if (evolutionPanel)
        evolutionPanel->OpenPanel(guardianMode);
    else
        Start(LoadEvoPanel());
}

// Goes back to OpenEvoPanel only once the panel is found. Without that check a scene that lacks it
// would be loaded over and over.
Routine UIManager::LoadEvoPanel() {
    co_await Managers::SceneLoadManager::Instance().Loaded("UI-Evo");
    co_await NextFrame();
    evolutionPanel = World::Get().Find<UI::EvolutionPanel>(Among::All);
    if (evolutionPanel)
        OpenEvoPanel();
    else
        Log::Error("The scene UI-Evo has no evolution viewer.");
}

}  // namespace Brindlecove::Gameplay
