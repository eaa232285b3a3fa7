/*
 * Fills one of the two columns that set a save conflict side by side, and keeps its tabs in order.
 * ApplyData words the balances and the run against the other side, rebuilds both item lists and
 * ends in RefreshTab, which needs the finished lists, since it counts their items to decide on the
 * arrows. ShowUnreadable has its say after ApplyData, because it switches off arrows that
 * RefreshTab may have switched on. The chosen tab is kept in tabIndex and outlasts a new
 * ApplyData.
 */
#include "ui/settings/ConflictPanel.h"

#include <fmt/ranges.h>

#include "core/TextFormatter.h"
#include "data/Config.h"
#include "managers/BuddyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {
namespace {

/// How many items the window shows at once.
constexpr int kItemsInView = 4;

/// The first of the forms, shortest first, in which the two sides read apart; the shortest when none does.
template <class T>
std::string Telling(const T& mine, const T& theirs, std::initializer_list<std::string (*)(const T&)> forms) {
    // For an amount, ShortAmount is tried first and ExactAmount only if both sides come out the
    // same there. Equal values go through all the forms and fall back on the first, so `forms`
    // must not be empty.
    for (const auto form : forms) {
        if (std::string text = form(mine); text != form(theirs)) return text;
    }
    return (*forms.begin())(mine);
}

// Takes the int by reference because Telling's forms are plain pointers to functions of const T&.
std::string ExactAmount(const int& amount) { return Core::TextFormatter::GroupWithSpaces(std::to_string(amount)); }
std::string ShortAmount(const int& amount) { return AmountText(amount); }

// CurrentStage counts from 0: a stored 4 reads as Stage 5.
std::string Stage(const Data::BuddyGameplayData& run) { return fmt::format("Stage {}", run.CurrentStage + 1); }

/// The stage, and below it the buddies in the field, each as `form` gives it.
template <class Form>
std::string Fielded(const Data::BuddyGameplayData& run, Form form) {
    std::vector<std::string> buddies;
    for (const Data::DataBuddyGameplay& buddy : run.Buddies) {
        // An entry without a name is left out.
        if (!buddy.name.empty()) buddies.push_back(form(buddy));
    }
    return fmt::format("{}\n{}", Stage(run), buddies.empty() ? "No buddies" : fmt::to_string(fmt::join(buddies, ", ")));
}

// Runs on the same stage with the same names are told apart here if their attack levels differ;
// otherwise Health and then Chi are tried.
std::string Attack(const Data::BuddyGameplayData& run) {
    return Fielded(run, [](const auto& buddy) { return fmt::format("{} Lv{}", buddy.name, buddy.levelAtk); });
}
std::string Health(const Data::BuddyGameplayData& run) {
    return Fielded(run, [](const auto& buddy) { return fmt::format("{} HP Lv{}", buddy.name, buddy.levelHp); });
}
std::string Chi(const Data::BuddyGameplayData& run) {
    return fmt::format("{}\nChi Lv{}", Stage(run), run.LevelChiUpgrade);
}

/// The items linger until the end of the frame, so they are switched off as well, and not counted.
void Clear(const SceneObject& list) {
    for (const auto& item : list.Children()) {
        item->SetActive(false);
        item->Destroy();
    }
}

}  // namespace

void ConflictPanel::ApplyData(const ConflictSide& side, const ConflictSide& other, bool buddyConflict,
                              bool heroConflict) {
    using enum InventoryKey;
    // A side without a currency record counts as 0 for each balance.
    for (const auto& [label, key] : {std::pair{coins, Coins}, {gems, Gems}, {keys, BossKey}, {adTokens, AdsToken}}) {
        label->SetText(Telling(GetCurrencyValue(side.currency, key), GetCurrencyValue(other.currency, key),
                               {ShortAmount, ExactAmount}));
    }
    // A default run stands in for a missing one, so that the comparison still has two sides to
    // read.
    const Data::BuddyGameplayData none;
    stage->SetText(Telling(side.run ? *side.run : none, other.run ? *other.run : none, {Stage, Attack, Health, Chi}));

    // The list is emptied even if this side has no record, or items of an earlier call would stay.
    Clear(*rootItemBuddies);
    if (side.buddies) ListBuddies(*side.buddies);
    notices[kBuddyTab]->Object().SetActive(buddyConflict);

    Clear(*rootItemEquipment);
    if (side.hero) ListEquipment(*side.hero);
    notices[kEquipmentTab]->Object().SetActive(heroConflict);
    RefreshTab();
}

void ConflictPanel::ListEquipment(const Data::HeroData& hero) {
    const Data::HeroDisplayConfigSO& looks = Data::Config::Get().heroDisplay;
    // Stops at the shorter of the saved slots and the known slot types, so that Slots[i] exists
    // and SlotType{i} names a real slot.
    for (int i = 0; i < std::min<int>(std::ssize(hero.Slots), kEnumCount<SlotType>); ++i) {
        const Data::HeroSlotData& slot = hero.Slots[i];
        SceneObject& item = AddItem(*rootItemEquipment, looks.GetIcon(SlotType{i}, slot.Rarity), slot.Level);
        item.Get<Image>()->SetSprite(looks.GetPanel(slot.Rarity));
    }
}

void ConflictPanel::ListBuddies(const Data::BuddyData& buddies) {
    // The same double limit as for the equipment: the index has to fit both the saved levels and
    // the known buddies.
    for (int i = 0; i < std::min<int>(std::ssize(buddies.Levels), kBuddyCount); ++i)
        AddItem(*rootItemBuddies, Managers::BuddyManager::GetDefaultCharacterData(BuddyId{i})->characterIcon,
                buddies.Levels[i]);
}

// Hands the new item back so that a caller can dress it further, as ListEquipment does with the
// rarity's panel.
SceneObject& ConflictPanel::AddItem(SceneObject& list, Sprite icon, int level) const {
    SceneObject& item = list.Instantiate(itemTemplate);
    item.FindChild("Icon")->Get<Image>()->SetSprite(icon);
    item.FindChild("Level")->Get<Label>()->SetText(fmt::format("Lv{}", level));
    return item;
}

void ConflictPanel::ShowUnreadable(bool unreadable) {
    for (const Ref<SceneObject>& detail : details) detail->SetActive(!unreadable);
    unreadableNote->SetActive(unreadable);
    // An unreadable side cannot be kept, so its button is locked while the note replaces the
    // details.
    keep->interactable = !unreadable;
    if (unreadable) {
        btnPrev->SetActive(false);
        btnNext->SetActive(false);
    } else {
        // The arrows are worked out again and not simply shown, since a short list needs none.
        RefreshTab();
    }
}

void ConflictPanel::SetTabIndex(int index) {
    tabIndex = index;
    RefreshTab();
}

void ConflictPanel::RefreshTab() {
    for (int i = 0; i < std::ssize(tabButtons); ++i) tabButtons[i]->SetSprite(i == tabIndex ? tabActive : tabInactive);
    rootItemEquipment->SetActive(tabIndex == kEquipmentTab);
    rootItemBuddies->SetActive(tabIndex == kBuddyTab);
    scroll->content = tabIndex == kBuddyTab ? rootItemBuddies : rootItemEquipment;

    // Inactive items are those that Clear has discarded but that are still among the children.
    // Four items fit and leave both arrows off; five bring them on.
    const bool overflows =
        std::ranges::count_if(scroll->content->Children(), &SceneObject::IsActiveSelf) > kItemsInView;
    btnPrev->SetActive(overflows);
    btnNext->SetActive(overflows);
}

}  // namespace Brindlecove::UI
