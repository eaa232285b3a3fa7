/*
 * Shows one purchase question at a time and passes the answer to whoever asked. The waiting
 * callback doubles as the sign that the sheet is busy.
 */
#include "ui/ads/StoreSheet.h"

#include "platform/Services.h"

namespace Brindlecove::UI {

void StoreSheet::OnEnabled() { Platform::Services::Get().store.Plug(this); }

void StoreSheet::OnDisabled() { Platform::Services::Get().store.Plug(nullptr); }

void StoreSheet::Confirm(const Platform::Product& product, std::function<void(bool)> done) {
    // One yes must never buy two things.
    if (onAnswer) return done(false);
    onAnswer = std::move(done);
    productText->SetText(product.title);
    priceText->SetText(product.price);
    sheet->SetActive(true);
}

void StoreSheet::Answer(bool confirmed) {
    sheet->SetActive(false);
    // Emptied before the call, so that done can ask again at once and a second tap answers
    // nothing.
    if (const auto done = std::exchange(onAnswer, {})) done(confirmed);
}

}  // namespace Brindlecove::UI
