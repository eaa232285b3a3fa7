#pragma once

#include <string>
#include <string_view>

namespace Brindlecove::Platform {

class Preferences;

/// Whether the text may name a player or a device: 1 to 64 of `A-Za-z0-9_-`, and so safe in a path and in a URL.
bool IsIdentifier(std::string_view text);

/// An identifier that nobody else has and nobody can guess.
std::string RandomIdentifier();
/// Whether the text has the form of those.
bool IsRandomIdentifier(std::string_view text);

/// The identifier kept under this key, made on first use.
std::string KeptIdentifier(Preferences& preferences, std::string_view key);

}  // namespace Brindlecove::Platform
