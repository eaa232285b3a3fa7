/*
 * Builds the shop: a scrolling window of three pages below a fixed stall with the tab buttons.
 * `ShopTabManager` links them, holding the scroll view and the pages while each tab button is
 * bound to it. The order of the steps matters, because the pages are parented to the scroll view
 * and the gates and packs take the popup for missing gems, so both exist before the first page is
 * filled.
 */
#include "scenes/Scenes.h"
#include "scenes/kit/DialogPopup.h"
#include "scenes/kit/LobbyScreen.h"
#include "scenes/kit/Notice.h"
#include "scenes/shop/Stalls.h"
#include "ui/notices/MenuNotices.h"
#include "ui/shop/Shop.h"
#include "ui/shop/ShopTabButton.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Managers::ShopTabManager;

/// From the top of the screen to the pages.
constexpr float kStallHeight = 690;

/// The striped awning, and the counter below it on which the tabs stand.
void Stall(SceneObject& column) {
    // A negative inset widens the bands by 640 on each side of the column, so the stall also
    // covers the margins of a wide screen.
    constexpr float kBleed = -640;
    Plate(column, "ui/fade", Place::TopBand(kStallHeight, 70, kBleed), Rgb(0x170b0a, 0.6f));
    // The counter runs from 200 to `kStallHeight`, where the pages begin. The tabs, at 450 to 650,
    // stand on it.
    Plate(column, "ui/panel-wood", Place::TopBand(200, kStallHeight - 190, kBleed));
    Plate(column, "ui/white", Place::TopBand(-400, 420, kBleed), Palette::kLacquer);
    Tiles(column, "ui/awning", Place::TopBand(-60, 480, kBleed)).artScale = 2;
}

SceneObject& TabButton(SceneObject& row, ShopTabManager& tabs, ShopTab tab, Sprite icon) {
    const ButtonParts parts =
        ActionButton(row, "Shop." + EnumName(tab), icon, EnumName(tab), Place::Sized({590, 200}), Tone::Wood);
    auto& button = parts.button.Object().Add<UI::ShopTabButton>();
    button.tab = tab;
    button.image = parts.face;
    button.normalSprite = ButtonSprite(Tone::Wood);
    button.activeSprite = ButtonSprite(Tone::Red);
    button.Bind(tabs);
    parts.button.OnClick.Subscribe(button, &UI::ShopTabButton::OnClick);
    return button.Object();
}

// Three buttons of 590 with two gaps of 25 take 1820 units.
void TabButtons(SceneObject& column, ShopTabManager& tabs) {
    SceneObject& row = Row(column, Place::TopBand(450, 200), 25).Object();
    TabButton(row, tabs, ShopTab::Specials, "icon/star");
    TabButton(row, tabs, ShopTab::Packs, "icon/gift");
    Notice<UI::ShopGemMenuNoticeController>(TabButton(row, tabs, ShopTab::Gems, "currency/gems"), {-10, -20});
}

SceneObject& Page(ShopTabManager& tabs) {
    // The page starts without height and grows with what is put on it. It needs
    // `tabs.shopScrollRect`, which must therefore be set before the first call.
    Layout& page = Column(tabs.shopScrollRect->Object(), Place::TopBand(0, 0).Pivot({0.5f, 1}), Shop::kGap);
    page.fitsContent = true;
    page.padding = 70;
    tabs.menuContents.emplace_back(page.Object());
    return page.Object();
}

UI::NotEnoughGemPopUp& NotEnoughGems(SceneObject& screen, ShopTabManager& tabs) {
    auto [popup, parts] = DialogPopup<UI::NotEnoughGemPopUp>(screen, "NeedGems", "Out of Gems", {1600, 1500},
                                                             &UI::NotEnoughGemPopUp::HidePopUp);
    popup.tabs = tabs;
    // Down the panel's 1500 units, the picture ends at 760, the text takes 800 to 1080 and the
    // button begins at 1140.
    Sunburst(parts.panel, Place::Top({0, 170}, {640, 640}));
    Picture(parts.panel, "pack/gems-1", Place::Top({0, 220}, {540, 540}));
    popup.informationText = Wrapped(Ink(parts.panel, "", Place::TopBand(800, 280, 100), 72));
    TextButton(parts.panel, "NeedGems.Go", "Get Gems", Place::Bottom({0, 130}, {860, 230}), Tone::Gold)
        .button.OnClick.Subscribe(popup, &UI::NotEnoughGemPopUp::GoToGemSection);
    return popup;
}

}  // namespace

void BuildShop(SceneObject& root) {
    // `UI::Shop` is written in full because plain `Shop::` names the namespace of the builders
    // used below.
    auto& shop = root.AddChild("Keeper").Add<UI::Shop>();
    auto& tabs = shop.Object().Add<ShopTabManager>();
    shop.tabs = tabs;
    UI::EquipmentBundleCard& bundle = Shop::EquipmentBundle(root);

    SceneObject& screen = LobbyScreen(root, "Shop", MenuTab::Shop);
    Wood(screen);
    SceneObject& column = SafeColumn(screen);
    SceneObject& window = Group(column, "Shop.Pages", Place::Fill(0, kStallHeight, 0, kFooterHeight));
    window.Add<Clipper>();
    tabs.shopScrollRect = window.Add<ScrollView>();
    // Comes after the window so that the shadow at the stall's lower edge, 690 to 760, falls on
    // the pages that scroll beneath it.
    Stall(column);
    TabButtons(column, tabs);
    UI::NotEnoughGemPopUp& notEnoughGems = NotEnoughGems(screen, tabs);

    // Pages enter `menuContents` in the order of these calls: specials, packs, gems, the same as
    // the buttons. Moving a call changes the page's index. The specials are also the content that
    // the scroll view starts with.
    SceneObject& specials = Page(tabs);
    tabs.shopScrollRect->content = specials;
    Shop::EquipmentBundleBanner(specials, bundle);
    Shop::EquipmentGate(specials, screen, notEnoughGems);
    Shop::ResourceGate(specials, screen, notEnoughGems);
    shop.megaBundleCard = Shop::MegaBundle(specials);

    Shop::FillPacksPage(Page(tabs), tabs, notEnoughGems);
    Shop::FillGemsPage(Page(tabs));
}

}  // namespace Brindlecove::Scenes
