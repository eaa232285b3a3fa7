/*
 * Checks, makes and stores identifiers, all drawn from one alphabet, so that a random one also
 * passes the general check.
 */
#include "platform/Identifier.h"

#include <algorithm>
#include <random>

#include "platform/Preferences.h"

namespace Brindlecove::Platform {

namespace {

// The order counts: random identifiers draw on the first 62 characters alone, so '_' and '-' must
// stay last.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
constexpr std::size_t kLettersAndDigits = 62;
constexpr std::size_t kMaxLength = 64;
constexpr std::size_t kRandomLength = 28;

}  // namespace

bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= kMaxLength && text.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::string RandomIdentifier() {
    // Not the game's seeded generator: two players with the same seed must not share a cloud copy.
    std::random_device entropy;
    // Both ends of the range are included, hence the subtraction.
    std::uniform_int_distribution<std::size_t> pick(0, kLettersAndDigits - 1);
    std::string identifier(kRandomLength, ' ');
    std::ranges::generate(identifier, [&] { return kAlphabet[pick(entropy)]; });
    return identifier;
}

bool IsRandomIdentifier(std::string_view text) {
    return text.size() == kRandomLength &&
           text.find_first_not_of(kAlphabet.substr(0, kLettersAndDigits)) == std::string_view::npos;
}

std::string KeptIdentifier(Preferences& preferences, std::string_view key) {
    // A stored text that breaks the rules, such as one with a space in it, is replaced too, and
    // later calls return the new one.
    if (!IsIdentifier(preferences.GetString(key))) {
        preferences.SetString(key, RandomIdentifier());
        preferences.Save();
    }
    return preferences.GetString(key);
}

}  // namespace Brindlecove::Platform
