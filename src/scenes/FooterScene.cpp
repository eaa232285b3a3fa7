/*
 * Builds the lobby's footer with its tabs, and the header and rewards that go with it. A press on
 * a tab goes to its NavButton, and when the bar's NavBarManager announces a selected tab, the
 * header changes its counters. The header is built first because the footer's animation and the
 * tab event both refer to it.
 */
#include "gameplay/run/GameManager.h"
#include "scenes/Scenes.h"
#include "scenes/footer/Footer.h"
#include "scenes/kit/Notice.h"
#include "ui/common/ClickPlaySound.h"
#include "ui/footer/NavButton.h"
#include "ui/footer/NavButtonAnimation.h"
#include "ui/notices/MenuNotices.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;

constexpr Vec2 kNoticeInset{20, 20};

UI::NavButton& Tab(SceneObject& bar, MenuTab tab, Sprite icon) {
    Button& button = Pressable(bar, "Tab." + EnumName(tab), Place::Bottom({}, {360, kFooterHeight}).Pivot({0.5f, 0}));
    SceneObject& object = button.Object();

    auto& nav = object.Add<UI::NavButton>();
    nav.tab = tab;
    nav.buttonComponent = button;
    nav.normalSprite = "ui/tab";
    nav.activeSprite = "ui/tab-active";
    nav.buttonImg = object.Add<Image>(nav.normalSprite);
    nav.iconImageNormalSize = 190;
    nav.iconImageActiveSize = 270;
    nav.iconImageNormalPosY = 190;
    nav.iconImageActivePosY = 235;
    // At rest the icon is 190 high with its foot at 95, so its middle is at 95 + 95 = 190, the
    // same as iconImageNormalPosY. Change these together.
    nav.buttonIconObject = Picture(object, icon, Place::Bottom({0, 95}, {190, 190})).Object();
    nav.buttonTextObject = Text(object, EnumName(tab), Place::BottomBand(14, 90, 20), 68).Object();
    nav.lockObject = Picture(object, "icon/lock", Place::Sized({140, 140})).Object();
    nav.lockObject->SetActive(false);
    button.OnClick.Subscribe(nav, &UI::NavButton::SelectTab);
    return nav;
}

UI::NavBarManager& TabBar(SceneObject& footer) {
    // Across the whole screen, so that no bare strip is left beside the tabs on a wider one.
    SceneObject& bar = Row(footer, Place::BottomBand(0, kFooterHeight), 0).Object();
    Notice<UI::ShopMenuNoticeController>(Tab(bar, MenuTab::Shop, "icon/tab-shop").Object(), kNoticeInset);
    Notice<UI::HeroMenuNoticeController>(Tab(bar, MenuTab::Hero, "icon/tab-hero").Object(), kNoticeInset);
    Tab(bar, MenuTab::Battle, "icon/tab-battle");
    Notice<UI::BuddyMenuNoticeController>(Tab(bar, MenuTab::Buddy, "icon/tab-buddy").Object(), kNoticeInset);
    Notice<UI::GuardianMenuNoticeController>(Tab(bar, MenuTab::Boss, "icon/tab-boss").Object(), kNoticeInset);
    // Added last, when the bar already holds its tabs.
    return bar.Add<UI::NavBarManager>();
}

}  // namespace

void BuildFooter(SceneObject& root) {
    root.AddChild("Clicks").Add<UI::ClickPlaySound>();
    UI::LobbyHeader& header = Footer::BuildHeader(root);

    SceneObject& footer = Group(Sheet(root, "Footer", kFooter), "Slide");
    auto& slide = footer.Add<UI::NavButtonAnimation>();
    // The battle is looked up at the call and not while building, so one that starts later is
    // found too; with none running, nothing happens.
    slide.joinBattle = [](UI::NavButtonAnimation& self) {
        if (auto* battle = Gameplay::GameManager::Current()) battle->TakeFooter(self);
    };
    slide.navBarCanvasGroup = footer.Add<FadeGroup>();
    slide.headerCounters = header.Object();
    // Starts 20 below the footer's top edge, and the brown panel, added later, covers that overlap
    // so that no gap shows. The negative scale turns the picture upside down.
    slide.darkImageBackground =
        Plate(footer, "ui/fade", Place::BottomBand(kFooterHeight - 20, 60), Rgb(0x170b0a, 0.7f));
    slide.darkImageBackground->Object().SetScale({1, -1});
    slide.brownFooterObj = Panel(footer, "ui/tab", Place::BottomBand(0, kFooterHeight, -20)).Object();

    UI::NavBarManager& bar = TabBar(footer);
    bar.OnTabSelected.Subscribe(header, &UI::LobbyHeader::ShowCountersOf);
    Footer::BuildRewards(root, header, bar.Object());
}

}  // namespace Brindlecove::Scenes
