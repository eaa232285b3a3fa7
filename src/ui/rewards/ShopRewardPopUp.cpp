/*
 * Deals the granted rewards onto hidden cards and then reveals them in a routine, page by page.
 * `Show` resets the popup, prepares the pages and starts the routine; the continue button is
 * rebound as it goes, first to the equipment page if there is one, and at last to `Hide`. The
 * amounts stored on the currency cards while dealing are read again on closing, to decide which
 * icons fly.
 */
#include "ui/rewards/ShopRewardPopUp.h"

#include "data/Config.h"
#include "managers/AudioManager.h"
#include "ui/common/LobbyText.h"
#include "ui/common/Motions.h"
#include "ui/rewards/FlyingCurrency.h"

namespace Brindlecove::UI {
namespace {

/// Every step of the reveal takes this long.
constexpr float kBeat = 0.25f;

/// Shrinks a card out of sight until its turn comes, or leaves it out altogether. Answers `granted`.
bool Deal(SceneObject& card, bool granted) {
    card.KillTweens();
    card.SetScale(0);
    card.SetActive(granted);
    return granted;
}

}  // namespace

void ShopRewardPopUp::Show(const Currencies& currency, const std::optional<Equipment>& equipment, Sprite chestSprite) {
    ResetLook();
    if (chestSprite) chestImage->SetSprite(chestSprite);
    chestImage->Object().SetActive(static_cast<bool>(chestSprite));

    overlay->SetActive(true);
    // Starting shapes for the reveal: the popup is shrunk to a point, the panel has no height and
    // the ribbon no width, so that each can grow to full size.
    Object().SetScale(0);
    bgPanel->SetScale({1, 0});
    titleRibbon->SetScale({0, 1});
    Object().SetActive(true);
    Start(ShowAnimation(DealCurrencies(currency), equipment ? std::optional(DealEquipment(*equipment)) : std::nullopt));
}

// Also drops a reveal that is still under way, so that a second grant starts from the first page.
void ShopRewardPopUp::ResetLook() {
    StopRoutines();
    for (Entity* moving : std::initializer_list<Entity*>{&Object(), &*bgPanel, &*titleRibbon, &*bgGlow, &*continueTxt})
        moving->KillTweens();
    bgParticle->StopAndClear();
    bgGlow->SetAlpha(0);
    continueBtn->Object().SetActive(false);
    rewardGroup1->SetActive(true);
    rewardGroup2->SetActive(false);
}

ShopRewardPopUp::Cards ShopRewardPopUp::DealCurrencies(const Currencies& currency) {
    Cards dealt;
    for (RewardCard& card : rewardCards) {
        // Kept on the card because `Hide` reads it later. A currency that was not granted counts
        // as 0, which also wipes the amount of the previous grant.
        card.AmountCard = currency.contains(card.Key) ? currency.at(card.Key) : 0;
        card.AmountText->SetText(AmountText(card.AmountCard));
        if (Deal(*card.Card, card.AmountCard > 0)) dealt.push_back(card.Card);
    }
    return dealt;
}

ShopRewardPopUp::Cards ShopRewardPopUp::DealEquipment(const Equipment& equipment) {
    const Data::HeroDisplayConfigSO& looks = Data::Config::Get().heroDisplay;
    Cards dealt;
    for (const EquipmentCard& card : equipmentRewardCards) {
        // Also guards the `at` below, which throws for a missing slot.
        if (!Deal(*card.Card, equipment.contains(card.type))) continue;
        const Rarity rarity = equipment.at(card.type);
        card.AmountText->SetText("1");
        card.panelImage->SetSprite(looks.GetPanel(rarity));
        card.iconImage->SetSprite(looks.GetIcon(card.type, rarity));
        dealt.push_back(card.Card);
    }
    return dealt;
}

// The card lists are taken by value, since the routine goes on after `Show` has returned. The
// opening takes four beats, so the first card starts after 1 second, and with three cards the
// button comes at 1.75.
Routine ShopRewardPopUp::ShowAnimation(Cards activeCards, std::optional<Cards> activeCards2) {
    co_await Tween::Scale(Object(), 1, kBeat).With(Ease::OutCubic);
    Breathe(*bgGlow);
    bgParticle->Play();
    co_await Tween::Scale(*bgPanel, 1, kBeat).With(Ease::OutBack);
    co_await Tween::Scale(*titleRibbon, 1, kBeat).With(Ease::OutCubic);
    co_await Seconds(kBeat);
    co_await Reveal(activeCards);

    if (activeCards2)
        OfferContinue([this, activeCards, activeCards2] { Start(ShowContinue(activeCards, *activeCards2)); });
    else
        OfferContinue([this] { Hide(); });
    Blink(*continueTxt);
}

Routine ShopRewardPopUp::ShowContinue(Cards activeCards, Cards activeCards2) {
    // Taken away during the change of pages, so that a second tap can't start this routine again.
    continueBtn->Object().SetActive(false);
    for (const auto& card : activeCards) co_await Tween::Scale(*card, 0, kBeat).With(Ease::InBack);
    rewardGroup1->SetActive(false);
    rewardGroup2->SetActive(true);
    co_await Reveal(activeCards2);
    OfferContinue([this] { Hide(); });
}

Routine ShopRewardPopUp::Reveal(Cards cards) {
    for (const auto& card : cards) {
        Managers::AudioManager::Instance().PlaySFX(AudioKey::PopUpSummonSmall);
        co_await Tween::Scale(*card, 1, kBeat).With(Ease::OutBack);
    }
}

void ShopRewardPopUp::OfferContinue(std::function<void()> next) {
    // Drops the step of the page before, which would otherwise run along with the new one.
    continueBtn->OnClick.Unsubscribe(*this);
    continueBtn->OnClick.Subscribe(*this, std::move(next));
    continueBtn->Object().SetActive(true);
}

void ShopRewardPopUp::Hide() {
    ResetLook();
    overlay->SetActive(false);
    Object().SetActive(false);
    for (const RewardCard& card : rewardCards)
        if (card.AmountCard > 0) FlyToCounter(card);
}

void ShopRewardPopUp::FlyToCounter(const RewardCard& card) const {
    const auto entry = std::ranges::find_if(targetTransforms, [&](const CurrencyPopUpTarget& candidate) {
        return candidate.currency == card.Key && candidate.target->IsActive();
    });
    // One icon for every 10 units, but from 1 to 20: 5 gives 1, 75 gives 7, and 500 gives 20.
    // Without an active target or a `FlyingCurrency`, none fly.
    if (entry != targetTransforms.end() && FlyingCurrency::Instance)
        FlyingCurrency::Instance->FlyTo(card.Key, {}, *entry->target, std::clamp(card.AmountCard / 10, 1, 20));
}

}  // namespace Brindlecove::UI
