#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// Shows what the shop or a chest has just granted: currency cards one by one, and then a page of equipment if there is
/// any. When it closes, icons fly to where each currency is kept. It only presents; the grant is already credited.
/// It is inactive while closed, so look for it `Among::All`.
class ShopRewardPopUp : public Component {
public:
    using Currencies = std::map<InventoryKey, int>;
    using Equipment = std::map<SlotType, Rarity>;

    struct RewardCard {
        InventoryKey Key{};
        Ref<SceneObject> Card;
        Ref<Label> AmountText;
        int AmountCard = 0;
    };

    struct EquipmentCard {
        SlotType type{};
        Ref<SceneObject> Card;
        Ref<Image> panelImage, iconImage;
        Ref<Label> AmountText;
    };

    struct CurrencyPopUpTarget {
        InventoryKey currency{};
        Ref<SceneObject> target;
    };

    Ref<SceneObject> overlay, bgPanel, titleRibbon, rewardGroup1, rewardGroup2;
    Ref<Image> bgGlow, chestImage;
    Ref<ParticleSystem> bgParticle;
    Ref<Button> continueBtn;
    Ref<Label> continueTxt;
    /// In display order.
    std::vector<RewardCard> rewardCards;
    std::vector<EquipmentCard> equipmentRewardCards;
    /// A currency flies to the first of its targets that is on the screen.
    std::vector<CurrencyPopUpTarget> targetTransforms;

    void Show(const Currencies& currency, const std::optional<Equipment>& equipment = {}, Sprite chestSprite = {});
    /// Presses the continue button, as a tap would.
    void HideForTutorial() { continueBtn->Click(); }

private:
    using Cards = std::vector<Ref<SceneObject>>;

    Cards DealCurrencies(const Currencies& currency);
    Cards DealEquipment(const Equipment& equipment);
    void ResetLook();

    Routine ShowAnimation(Cards activeCards, std::optional<Cards> activeCards2);
    Routine ShowContinue(Cards activeCards, Cards activeCards2);
    static Routine Reveal(Cards cards);
    void OfferContinue(std::function<void()> next);
    void Hide();
    void FlyToCounter(const RewardCard& card) const;
};

}  // namespace Brindlecove::UI
