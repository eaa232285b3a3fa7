#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "platform/Store.h"

namespace Brindlecove::UI {

/// The store's counter: names a product and its price, and takes the player's yes or no. Nothing is ever charged.
class StoreSheet : public Component, public Platform::StorePresenter {
public:
    Ref<SceneObject> sheet;
    Ref<Label> productText, priceText;

    void Confirm(const Platform::Product& product, std::function<void(bool confirmed)> done) override;
    void Answer(bool confirmed);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::function<void(bool)> onAnswer;
};

}  // namespace Brindlecove::UI
