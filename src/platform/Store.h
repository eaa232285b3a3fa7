#pragma once

#include <functional>
#include <string>

#include "platform/Mailbox.h"

namespace Brindlecove::Platform {

/// Something with a price in real money, as the player is shown it.
struct Product {
    std::string code;
    std::string title;
    std::string price;
};

/// What asks the player to confirm a purchase.
class StorePresenter {
public:
    virtual ~StorePresenter() = default;

    /// `done` is called once, with the player's answer.
    virtual void Confirm(const Product& product, std::function<void(bool confirmed)> done) = 0;
};

/// The store. It charges nothing: a purchase succeeds when the player confirms it, and fails when nobody can ask.
class Store {
public:
    explicit Store(Mailbox& mailbox) : mailbox(mailbox) {}

    /// The presenter is not owned: it plugs in null before it goes.
    void Plug(StorePresenter* value) { presenter = value; }

    void Purchase(const Product& product, std::function<void(bool purchased)> done) {
        if (presenter) return presenter->Confirm(product, std::move(done));
        mailbox.Post([done = std::move(done)] { done(false); });
    }

private:
    Mailbox& mailbox;
    StorePresenter* presenter = nullptr;
};

}  // namespace Brindlecove::Platform
