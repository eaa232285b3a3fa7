#pragma once

#include "engine/ui/Widgets.h"
#include "ui/shop/bundles/BundleCard.h"

namespace Brindlecove::UI {

/// A trove of five currencies, in five ever richer tiers. One tier is sold each time the game starts, and after the
/// last the offer rests for 90 days before it begins again.
class MegaBundleCard : public BundleCard {
public:
    static constexpr std::string_view kTierKey = "MegaBundleTier";
    static constexpr std::array kCurrencies{InventoryKey::Gems, InventoryKey::WhiteJade, InventoryKey::Scroll,
                                            InventoryKey::AdsToken, InventoryKey::BossKey};

    Ref<SceneObject> groupObject, purchasedPanel;
    Ref<Image> bundlePanel, bundleIcon;
    Ref<Label> bundleName, bundleTier, price;
    /// One for each of `kCurrencies`.
    std::map<InventoryKey, Ref<Label>> countTexts;
    Ref<Button> buyButton;

    void UpdateBundleData(const Data::MegaBundleConfigSO& bundleData);
    void Purchase();
    void PurchaseSuccess();
    void GiveCurrencies();
    void ShowReward();

private:
    Goods Contents() const;
    int CountOf(InventoryKey key) const;

    const Data::MegaBundleConfigSO* bundle = nullptr;
};

}  // namespace Brindlecove::UI
