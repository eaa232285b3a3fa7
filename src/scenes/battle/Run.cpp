/*
 * Builds the battle's on-screen controls and files each piece in the UIManager, which the buttons
 * call back into. RunTop makes the strip along the top, SkillPanel the chi bar with its row of
 * skill buttons, and SpeedUpOffer the popup that offers an ad for more double speed. The helpers
 * above them create one widget each and store references to the parts that change during play.
 * Sizes, names and starting values are set here, while chests, slot counts and the ad reward come
 * from data and constants.
 */
#include "data/Config.h"
#include "gameplay/hud/ButtonSkillBuddies.h"
#include "scenes/battle/BattleInterface.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Gameplay::ButtonSkillBuddies;
using Gameplay::UIManager;

// Used twice in DistanceBar, for the bar itself and for spacing the chests along its width, so a
// change of width here moves the chests too.
const Place kGoalBarPlace = Place::Top({-20, 410}, {1600, 84});

// The same coin image is filed twice: as an Image in modeCoinImages, and by its object in
// coinPosUI. The pill is returned so that RunTop can list it among the top panel's contents.
SceneObject& CoinCounter(SceneObject& top, UIManager& ui) {
    SceneObject& pill = Plate(top, "ui/pill", Place::TopLeft({90, 85}, {420, 110})).Object();
    Image& coin = Picture(pill, "currency/coins", Place::Left({-45, 0}, {140, 140}));
    ui.modeCoinImages.emplace_back(coin);
    ui.coinPosUI = coin.Object();
    ui.coinText = Named("Battle.Coins", Text(pill, "0", Place::Fill(105, 0, 30, 0), 76));
    return pill;
}

SceneObject& SpeedButton(SceneObject& top, UIManager& ui) {
    SceneObject& group = Group(top, "Speed", Place::TopRight({264, 50}, {360, 180}));
    // The negative inset makes the glow reach 36 units beyond the group on each side. It is added
    // before the button, so that the button lies over it.
    ui.glowEffectSpeedUp = Plate(group, "ui/highlight", Place::Fill(-36)).Object();
    const ButtonParts parts = BlankButton(group, "Battle.Speed", Place::Fill(), Tone::Jade);
    parts.button.OnClick.Subscribe(ui, &UIManager::ToggleSpeedUp);
    Picture(parts.content, "icon/speed", Place::Left({22, 0}, {100, 100}));
    ui.statusSpeedUpText = Named("Battle.NextSpeed", Text(parts.content, "2X", Place::Fill(120, 0, 10, 0), 88));
    // This hangs off the group rather than the button. The negative offset puts it below the
    // group's lower edge, and it starts out empty.
    ui.speedUpTimerText = Named("Battle.SpeedLeft", Text(group, "", Place::BottomBand(-84, 76), 60));
    return group;
}

SceneObject& ExitButton(SceneObject& top, UIManager& ui) {
    SceneObject& group = Group(top, "Exit", Place::TopRight({50, 590}, {180, 180}));
    Button& exit = IconButton(group, "Battle.Exit", "icon/exit", Place::Fill(), Tone::Red);
    exit.OnClick.Subscribe(ui, &UIManager::ExitGameplay);
    ui.exitButtonRect = exit.Object();
    return group;
}

/// The last chest stands at the goal, and is the largest.
SceneObject& DistanceBar(SceneObject& top, UIManager& ui) {
    ui.progressBar = Bar(top, kGoalBarPlace, Palette::kGold);
    ui.progressBar->fill = 0;
    // Bar hands back the part that fills, so its parent is the whole bar. The chests hang on that
    // parent and keep their places whatever the fill is.
    SceneObject& bar = *ui.progressBar->Object().Parent();
    const auto& chests = Data::Config::Get().chests;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // Spreads the chests evenly and puts the last at 1, the end of the bar. With three chests
        // the divisor is 4, giving 0.5, 0.75 and 1; a single chest gets 2/2 = 1.
        const float along = static_cast<float>(i + 2) / static_cast<float>(chests.size() + 1);
        const Vec2 size{i + 1 == chests.size() ? 210.f : 170.f};
        // Offsets count from the middle of the bar, hence the 0.5 taken off. At a width of 1600, a
        // chest at 0.5 lands at -30, one at 0.75 at 370 and the last at 770.
        const Place place = Place::Center({(along - 0.5f) * kGoalBarPlace.size.x - 30, 22}, size);
        SceneObject& chest = Picture(bar, chests[i].chestSprite, place).Object();
        SceneObject& check = Picture(chest, "icon/check", Place::Center({36, -60}, {130, 130})).Object();
        check.SetActive(false);
        PopsIn(check);
        // Checks are appended in the order of the configured chests, so their order in the list
        // tells which chest they belong to.
        ui.checkListChest.emplace_back(check);
    }
    return bar;
}

// Takes nearly the same strip as the goal bar: 395 to 511 down from the top, against 410 to 494.
// It is not among topPanelContents, and is reached through rootProgressDamage instead.
void GuardianBar(SceneObject& top, UIManager& ui) {
    ui.progressFill = Bar(top, Place::Top({60, 395}, {1480, 116}), Palette::kLacquer);
    SceneObject& bar = *ui.progressFill->Object().Parent();
    ui.rootProgressDamage = bar;
    Picture(bar, "icon/tab-boss", Place::Left({-130, 10}, {220, 220}));
    ui.progressText = Named("Battle.GuardianDamage", Text(bar, "", Place::Fill(100, 0, 100, 0), 72));
}

ButtonSkillBuddies& SkillButton(SceneObject& row, const std::string& name) {
    Button& button = Pressable(row, name, Place::Sized({330, 330}));
    SceneObject& object = button.Object();
    auto& skill = object.Add<ButtonSkillBuddies>();
    skill.button = button;
    button.OnClick.Subscribe(skill, &ButtonSkillBuddies::ActivateSkill);

    Picture(object, "ui/skill-ring");
    skill.skillImage = Picture(object, {}, Place::Fill(26));
    // Both dials are built alike, one over the other, through pointers to the skill's own
    // references. They uncover clockwise from the top, and with a fill of 0 neither shows at
    // first.
    for (Ref<Image>* dial : {&skill.overlay, &skill.delayImage}) {
        Image& shade = Plate(object, "ui/circle", Place::Fill(30), Rgb(0x0b1626, 0.62f));
        shade.fillFrom = Image::FillFrom::TopClockwise;
        shade.fill = 0;
        *dial = shade;
    }

    SceneObject& tag = Plate(object, "ui/panel-navy", Place::Bottom({0, -50}, {250, 108})).Object();
    skill.chiIcon = Picture(tag, "icon/chi", Place::Left({36, 0}, {84, 84})).Object();
    // The cost is set large, and drawn small.
    skill.manaText = Text(tag, "", Place::Sized({330, 130}), 100);
    // 100 times 0.66 gives an apparent size of 66, and the 330 by 130 box shrinks to about 218 by
    // 86, which fits the 250 by 108 tag.
    skill.manaText->Object().SetScale(0.66f);
    skill.manaText->Object().name = name + "Cost";
    skill.effectValueText = Text(object, "", Place::TopBand(-14, 80), 60);
    skill.effectValueText->color = Palette::kGold;
    return skill;
}

void ChiBar(SceneObject& panel, UIManager& ui) {
    ui.chiBar = Bar(panel, Place::TopRight({0, 50}, {1680, 96}), Palette::kChi);
    ui.chiBar->fill = 0;
    SceneObject& drop = Picture(panel, "icon/chi", Place::TopLeft({-30, -52}, {250, 250})).Object();
    ui.chiText = Named("Battle.ChiHeld", Text(drop, "0", Place::Center({0, -28}, {160, 130}), 104));
    // The capture refers to the scene object itself, not to a local, so it stays valid after
    // ChiBar returns.
    ui.OnChiFilled.Subscribe(drop, [&drop] {
        // A fill can come while the last punch is still running. Stopping it and going back to
        // scale 1 keeps the drop from growing a little with each interrupted punch.
        drop.KillTweens();
        drop.SetScale(1);
        Tween::Punch(drop, 0.14f, 0.3f, 1);
    });
}

}  // namespace

void RunTop(SceneObject& column, UIManager& ui) {
    SceneObject& top = Group(column, "RunTop");
    // A braced list is evaluated from left to right, so the pieces are added to the group in the
    // order written here.
    ui.topPanelContents = {DistanceBar(top, ui), CoinCounter(top, ui), SpeedButton(top, ui), ExitButton(top, ui)};
    GuardianBar(top, ui);
}

void SkillPanel(SceneObject& column, UIManager& ui) {
    SceneObject& panel = Group(column, "Skills", Place::Bottom({0, 880}, {1800, 640}));
    ui.panelSkill = panel;
    panel.SetActive(false);
    PopsIn(panel);
    ChiBar(panel, ui);

    SceneObject& row = Row(panel, Place::BottomBand(90, 330), 44).Object();
    ui.buttonMonkeySkill = SkillButton(row, "Skill.Hero");
    // The buddies' buttons are appended in slot order and named from Skill.0 on. The hero's button
    // is kept apart in buttonMonkeySkill, so it does not shift these indices.
    for (int i = 0; i < Data::kFormationSlots; ++i)
        ui.buttonBuddiesSkills.emplace_back(SkillButton(row, fmt::format("Skill.{}", i)));

    const AdOfferParts chi = AdOffer(row, "Battle.ChiAd", "ChiAdLastPress", "icon/chi", Place::Sized({290, 260}));
    chi.reward.amount.SetText(fmt::format("+{}", UIManager::kAdChi));
    chi.button.OnClick.Subscribe(ui, &UIManager::BonusChiAds);
    // emplace_back returns the new element, so one call enters the button in the list of all ad
    // buttons and in its own field.
    ui.buttonChiAds = ui.allAdsButton.emplace_back(chi.button.Object());
}

void SpeedUpOffer(SceneObject& root, UIManager& ui) {
    const PopupParts popup = Popup(root, "SpeedUpOffer", "Out of Time", {1560, 1560});
    ui.panelSpeedUpOffering = popup.root;
    CloseButton(popup.panel, "SpeedUp.Close").OnClick.Subscribe(ui, &UIManager::CloseSpeedUpOffering);

    Sunburst(popup.panel, Place::Top({0, 170}, {760, 760}));
    SceneObject& clock = Picture(popup.panel, "icon/clock", Place::Top({0, 360}, {380, 380})).Object();
    Picture(clock, "icon/speed", Place::BottomRight({-90, -30}, {220, 220}));
    // The text is made once, from the value the field has now: 600 seconds would read as 10
    // minutes. A later change to uiDefaultSpeedUpSeconds does not reach it.
    const std::string offer =
        fmt::format("Watch a short video for {} more minutes at double speed.", ui.uiDefaultSpeedUpSeconds / 60);
    Wrapped(Ink(popup.panel, offer, Place::BottomBand(440, 240, 130), 76));

    const PriceButtonParts watch = PriceButton(popup.panel, "SpeedUp.Watch", "", "icon/ad", "Watch",
                                               Place::Bottom({0, 150}, {860, 240}), Tone::Gold);
    watch.button.OnClick.Subscribe(ui, &UIManager::WatchSpeedUpAd);
}

}  // namespace Brindlecove::Scenes
