#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Brindlecove::Engine {

/// A span of time that things can be bound to: an object's existence, one spell of being enabled, one pooled life.
/// It is a slot in a table with a generation count, so that ending it is one increment however much is bound to it.
class Lifetime {
public:
    /// Tells whether the span in which it was taken still lasts.
    struct Token {
        std::uint32_t slot = 0, generation = 0;

        bool IsAlive() const { return generations[slot] == generation; }
        bool operator==(const Token&) const = default;
    };

    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token Current() const { return {slot, generations[slot]}; }
    /// Ends the current span and begins the next.
    void Renew() { ++generations[slot]; }

private:
    static std::vector<std::uint32_t> generations;
    static std::vector<std::uint32_t> freeSlots;
    std::uint32_t slot;
};

/// Anything that can be referred to, and that can own listeners and tweens: scene objects and components.
class Entity {
public:
    virtual ~Entity() = default;

    Lifetime::Token Existence() const { return existence.Current(); }
    Lifetime::Token TweenLife() const { return tweenLife.Current(); }
    /// Stops, where they are, all tweens and delayed calls that are bound to this.
    void KillTweens() { tweenLife.Renew(); }

private:
    Lifetime existence, tweenLife;
};

/// A reference that can be kept across frames: once its target is destroyed it reads as missing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), token(target ? target->Existence() : Lifetime::Token{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return token.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Using a missing target throws, which costs the hook that did it and not the game.
    T* operator->() const {
        if (!token.IsAlive()) throw std::logic_error("A missing object was used");
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime::Token token;
};

}  // namespace Brindlecove::Engine
