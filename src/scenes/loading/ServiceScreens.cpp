/*
 * Builds the popups of the ad, store and analytics services and connects their buttons to the
 * components behind them. The popups share one template, Notice, to which each builder adds its
 * own buttons and text. The ad manager's three popups also share one overlay, which dims the
 * screen and carries GamePause, so closing such a popup means closing the overlay as well.
 * BuildAdServices makes that overlay first because the popups' callbacks and components refer to
 * it.
 */
#include "scenes/loading/ServiceScreens.h"

#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "scenes/kit/Kit.h"
#include "ui/ads/GamePause.h"
#include "ui/ads/StoreSheet.h"
#include "ui/ads/UseAdsTokenConfirmationPopUp.h"
#include "ui/loading/UpdateNotice.h"

namespace Brindlecove::Scenes::Loading {
namespace {

using namespace Kit;

/// A popup with an emblem on a glow and a few words under it.
PopupParts Notice(SceneObject& parent, std::string title, Sprite emblem, std::string words, float height,
                  int order = kAd) {
    // The title is passed twice, as the popup's name and as its heading, and so is not moved.
    const PopupParts popup = Popup(parent, title, title, {1640, height}, order);
    // Glow and emblem share a centre 440 below the top (130 + 310 and 260 + 180). The words end at
    // 910, so callers put their own parts from about 930 down.
    Picture(popup.panel, "fx/rays", Place::Top({0, 130}, {620, 620})).color = Palette::kGold;
    Picture(popup.panel, emblem, Place::Top({0, 260}, {360, 360}));
    Wrapped(Ink(popup.panel, std::move(words), Place::TopBand(680, 230, 140), 72));
    return popup;
}

Place MainButtonPlace() { return Place::Bottom({0, 140}, {800, 220}); }

// The screen argument only prefixes the button's name, giving for instance "NoAds.Close".
SceneObject& Refusal(SceneObject& parent, SceneObject& overlay, const std::string& screen, std::string title,
                     Sprite emblem, std::string words) {
    const PopupParts popup = Notice(parent, std::move(title), emblem, std::move(words), 1340);
    // The popup's own overlay is switched off because the shared one already shades the screen.
    popup.overlay.SetActive(false);
    // OK hides popup and overlay together; with the overlay left on, the screen would stay dimmed.
    // The capture binds to the root object itself, since the local PopupParts is gone by the time
    // the button is pressed.
    TextButton(popup.panel, screen + ".Close", "OK", MainButtonPlace(), Tone::Gold)
        .button.OnClick.Subscribe(popup.root, [&root = popup.root, &overlay] {
            root.SetActive(false);
            overlay.SetActive(false);
        });
    return popup.root;
}

SceneObject& TokenChoice(SceneObject& parent, SceneObject& overlay) {
    using Choice = UI::UseAdsTokenConfirmationPopUp;
    const PopupParts popup = Notice(parent, "Skip the ad?", "currency/ads-token",
                                    "An Ads Token brings the same reward without the wait.", 1780);
    popup.overlay.SetActive(false);
    auto& choice = popup.root.Add<Choice>();
    // The component needs the shared overlay because its two buttons go straight to its own
    // methods, with no lambda here to hide anything.
    choice.overlay = overlay;

    SceneObject& purse = Plate(popup.panel, "ui/panel-navy", Place::Top({0, 930}, {1000, 160})).Object();
    choice.adsTokenLeftText = Text(purse, "", Place::Fill(30), 76);
    Ink(popup.panel, "Always use a token", Place::Top({-190, 1160}, {820, 160}), 72, kAlignLeft);
    Switch(popup.panel, "Token.Always", Place::Top({450, 1160}, {300, 160}))
        .OnValueChanged.Subscribe(choice, &Choice::ToggleChangeAlwaysUseToken);

    // Offsets of 350 either way with widths of 660 leave a gap of 40 between the two buttons.
    PriceButton(popup.panel, "Token.Watch", "", "icon/ad", "Watch", Place::Bottom({-350, 150}, {660, 220}), Tone::Blue)
        .button.OnClick.Subscribe(choice, &Choice::ConfirmUsingAds);
    PriceButton(popup.panel, "Token.Use", "", "currency/ads-token", "Use 1", Place::Bottom({350, 150}, {660, 220}),
                Tone::Gold)
        .button.OnClick.Subscribe(choice, &Choice::ConfirmUsingToken);
    return popup.root;
}

// StoreSheet sits on the service object and not on the popup, so hiding the sheet does not switch
// off the component that runs it.
void Store(SceneObject& object) {
    const PopupParts popup =
        Notice(object, "Store", "icon/gift", "Nothing is charged.\nThis purchase is on the house.", 1680);
    auto& store = object.Add<UI::StoreSheet>();
    store.sheet = popup.root;

    SceneObject& receipt = Plate(popup.panel, "ui/panel-navy", Place::TopBand(950, 280, 150)).Object();
    // The right margin of 460 keeps a long product name clear of the price, which takes up 440 (60
    // + 380).
    store.productText = Wrapped(Text(receipt, "", Place::Fill(60, 30, 460, 30), 84, kAlignLeft));
    store.priceText = Text(receipt, "", Place::Right({60, 0}, {380, 140}), 92, kAlignRight);
    store.priceText->color = Palette::kGold;

    // Confirm and the cross end in the same Answer call, with true for a purchase and false for a
    // refusal.
    TextButton(popup.panel, "Store.Confirm", "Confirm", MainButtonPlace(), Tone::Gold)
        .button.OnClick.Subscribe(store, [&store] { store.Answer(true); });
    CloseButton(popup.panel, "Store.Close").OnClick.Subscribe(store, [&store] { store.Answer(false); });
}

}  // namespace

void BuildAdServices(SceneObject& object) {
    // One order below the notices' kAd, so that the shade falls behind them and over the rest.
    SceneObject& overlay = Sheet(object, "Overlay", kAd - 1);
    overlay.SetActive(false);
    overlay.Add<UI::GamePause>();
    Shade(overlay);

    auto& ads = object.Add<Managers::AdManager>();
    ads.overlay = overlay;
    ads.tokenChoicePopup = TokenChoice(object, overlay);
    ads.noConnectionPopup = Refusal(object, overlay, "NoConnection", "No connection", "icon/offline",
                                    "The clouds are out of reach. Check your connection and try again.");
    ads.noAdsPopup = Refusal(object, overlay, "NoAds", "No ads", "icon/ad",
                             "There is nothing to watch just now. Try again in a little while.");
    BuildHouseAds(object);
    Store(object);
}

// Uses the kUpdate order in place of Notice's default. No close button is added, unlike on the
// store's sheet, so Update is the one button put here.
void BuildAnalytics(SceneObject& object) {
    const PopupParts popup = Notice(object, "New version", "icon/app",
                                    "The road west has changed. Update the game to travel on.", 1340, kUpdate);
    auto& analytics = object.Add<Managers::AnalyticsManager>();
    analytics.SetUpdatePopup(popup.root);

    auto& notice = popup.root.Add<UI::UpdateNotice>();
    notice.analytics = analytics;
    Button& open = TextButton(popup.panel, "Update.Open", "Update", MainButtonPlace(), Tone::Gold).button;
    open.OnClick.Subscribe(analytics, &Managers::AnalyticsManager::OpenStorePage);
    // The button spans 140 to 360 from the bottom and the advice 140 to 390. They overlap, so the
    // notice is given both and no more than one should show at a time.
    notice.button = open.Object();
    notice.advice = Plate(popup.panel, "ui/panel-navy", Place::BottomBand(140, 250, 150)).Object();
    Wrapped(Text(*notice.advice, "Get the new version where you found this one. Your progress is kept.",
                 Place::Fill(50, 24, 50, 24), 64));
}

}  // namespace Brindlecove::Scenes::Loading
