/*
 * Builds the lobby's header: the settings gear, the notice about saving and a row of currency
 * counters. BuildHeader first lists which currencies belong to each tab, then makes one counter
 * for each currency found there. The counters are kept by key in the LobbyHeader, where
 * BuildRewards later finds the icons that rewards fly to.
 */
#include "data/Config.h"
#include "managers/ShopTabManager.h"
#include "scenes/footer/Footer.h"
#include "scenes/kit/Kit.h"
#include "ui/header/CurrencyDisplay.h"
#include "ui/header/SaveNotice.h"
#include "ui/settings/SettingsButton.h"

namespace Brindlecove::Scenes::Footer {
namespace {

using namespace Kit;

void AddCounter(UI::LobbyHeader& header, InventoryKey key) {
    const std::string name = "Header." + EnumName(key);
    Button& button = Pressable(header.Object(), name, Place::Sized({480, 180}));
    // The key is copied into the handler, since the parameter is gone by the time the button is
    // pressed.
    button.OnClick.Subscribe(header, [&header, key] { header.OnCounterPressed(key); });

    SceneObject& counter = button.Object();
    Plate(counter, "ui/pill", Place::Fill(60, 34, 0, 34));
    Image& icon = Picture(counter, Data::Config::Get().currencyConfig.GetSprite(key), Place::Left({}, {150, 150}));
    Label& amount = Named(name, Text(counter, "0", Place::Fill(150, 34, 30, 34), 80));
    amount.Object().Add<UI::CurrencyDisplay>().currencyKey = key;
    // Only a currency that the shop sells gets a plus.
    if (Managers::ShopTabManager::Sells(key))
        Picture(counter, "icon/plus", Place::BottomLeft({84, 6}, {76, 76})).color = Rgb(0x8ee86a);
    header.counters[key] = {button, icon, amount};
}

void AddGear(SceneObject& column) {
    Button& button = IconButton(column, "Settings.Open", "icon/gear", Place::TopRight({50, 50}, {180, 180}));
    auto& gear = button.Object().Add<UI::SettingsButton>();
    gear.notification = Badge(button.Object(), {-24, -24}).Object();
    button.OnClick.Subscribe(gear, &UI::SettingsButton::PressSettings);
}

/// Under the gear, where it stays in a battle too.
void AddSaveNotice(SceneObject& column) {
    // The component sits on the column and not on the notice, so that hiding the notice does not
    // switch off what watches over it.
    auto& watch = column.Add<UI::SaveNotice>();
    SceneObject& notice = Plate(column, "ui/pill", Place::TopRight({50, 228}, {820, 96})).Object();
    notice.name = "SaveNotice";
    Picture(notice, "icon/warning", Place::Left({16, 0}, {78, 78}));
    Named("Header.SaveNotice", Text(notice, UI::SaveNotice::kText, Place::Fill(104, 10, 30, 10), 50));
    notice.SetActive(false);
    watch.notice = notice;
}

}  // namespace

UI::LobbyHeader& BuildHeader(SceneObject& root) {
    SceneObject& column = SafeColumn(Sheet(root, "Header", kHeader));
    AddGear(column);
    AddSaveNotice(column);
    Layout& row = Row(column, Place::TopLeft({40, 50}, {1600, 180}), 40);
    row.align = 0;

    using enum InventoryKey;
    auto& header = row.Object().Add<UI::LobbyHeader>();
    header.currenciesOfTab = {{MenuTab::Shop, {Gems, Energy, AdsToken}},
                              {MenuTab::Hero, {Gems, WhiteJade, Coins}},
                              {MenuTab::Battle, {Energy, Gems, Coins}},
                              {MenuTab::Buddy, {Gems, Scroll, Coins}},
                              {MenuTab::Boss, {Gems, BossKey, CoinGuardian}}};
    // Tabs share counters: the check skips a currency that already has one. The fifteen entries
    // above give eight counters, with a single one for Gems, which all five tabs list.
    for (const auto& [tab, keys] : header.currenciesOfTab)
        for (const InventoryKey key : keys)
            if (!header.counters.contains(key)) AddCounter(header, key);
    return header;
}

}  // namespace Brindlecove::Scenes::Footer
