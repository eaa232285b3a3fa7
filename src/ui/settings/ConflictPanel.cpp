#include "ui/settings/ConflictPanel.h"

#include "data/Config.h"
#include "managers/BuddyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {
namespace {

/// How many items the window shows at once.
constexpr int kItemsInView = 4;

/// The items linger until the end of the frame, so they are switched off as well, and not counted.
void Clear(const SceneObject& list) {
    for (const auto& item : list.Children()) {
        item->SetActive(false);
        item->Destroy();
    }
}

}  // namespace

void ConflictPanel::ApplyData(const Data::CurrencyData* currency, const Data::BuddyGameplayData* run,
                              const Data::HeroData* hero, const Data::BuddyData* buddies, bool buddyConflict,
                              bool heroConflict) {
    using enum InventoryKey;
    for (const auto& [label, key] : {std::pair{coins, Coins}, {gems, Gems}, {keys, BossKey}, {adTokens, AdsToken}})
        label->SetText(AmountText(GetCurrencyValue(currency, key)));
    stage->SetText(fmt::format("Stage {}", (run ? run->CurrentStage : 0) + 1));

    Clear(*rootItemBuddies);
    if (buddies) ListBuddies(*buddies);
    notices[kBuddyTab]->Object().SetActive(buddyConflict);

    Clear(*rootItemEquipment);
    if (hero) ListEquipment(*hero);
    notices[kEquipmentTab]->Object().SetActive(heroConflict);
    RefreshTab();
}

void ConflictPanel::ListEquipment(const Data::HeroData& hero) {
    const Data::HeroDisplayConfigSO& looks = Data::Config::Get().heroDisplay;
    for (int i = 0; i < std::min<int>(std::ssize(hero.Slots), kEnumCount<SlotType>); ++i) {
        const Data::HeroSlotData& slot = hero.Slots[i];
        SceneObject& item = AddItem(*rootItemEquipment, looks.GetIcon(SlotType{i}, slot.Rarity), slot.Level);
        item.Get<Image>()->SetSprite(looks.GetPanel(slot.Rarity));
    }
}

void ConflictPanel::ListBuddies(const Data::BuddyData& buddies) {
    for (int i = 0; i < std::min<int>(std::ssize(buddies.Levels), kBuddyCount); ++i)
        AddItem(*rootItemBuddies, Managers::BuddyManager::GetDefaultCharacterData(BuddyId{i})->characterIcon,
                buddies.Levels[i]);
}

SceneObject& ConflictPanel::AddItem(SceneObject& list, Sprite icon, int level) const {
    SceneObject& item = list.Instantiate(itemTemplate);
    item.FindChild("Icon")->Get<Image>()->SetSprite(icon);
    item.FindChild("Level")->Get<Label>()->SetText(fmt::format("Lv{}", level));
    return item;
}

void ConflictPanel::ShowUnreadable(bool unreadable) {
    for (const Ref<SceneObject>& detail : details) detail->SetActive(!unreadable);
    unreadableNote->SetActive(unreadable);
    keep->interactable = !unreadable;
    if (unreadable) {
        btnPrev->SetActive(false);
        btnNext->SetActive(false);
    } else {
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

    const bool overflows =
        std::ranges::count_if(scroll->content->Children(), &SceneObject::IsActiveSelf) > kItemsInView;
    btnPrev->SetActive(overflows);
    btnNext->SetActive(overflows);
}

}  // namespace Brindlecove::UI
