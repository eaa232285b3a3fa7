/*
 * Keeps the last copied text and opened link in any case, and passes them to SDL only when
 * somebody is at the screen; the identity comes from the preferences.
 */
#include "platform/Device.h"

#include <SDL.h>

#include "platform/Identifier.h"

namespace Brindlecove::Platform {

std::string_view AppVersion() { return BRINDLECOVE_VERSION; }

std::string Device::UniqueId() { return KeptIdentifier(preferences, "DeviceUniqueId"); }

void Device::CopyToClipboard(std::string text) {
    lastCopied = std::move(text);
    if (!unattended) SDL_SetClipboardText(lastCopied.c_str());
}

void Device::OpenUrl(std::string url) {
    lastOpenedUrl = std::move(url);
    if (!unattended) SDL_OpenURL(lastOpenedUrl.c_str());
}

}  // namespace Brindlecove::Platform
