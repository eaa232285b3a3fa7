#include "platform/Options.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

#include "platform/Identifier.h"
#include "platform/RemoteConfig.h"

namespace Brindlecove::Platform {

namespace {

/// The messages leave the URL out, since it may hold a password.
void CheckUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    const bool http = url.starts_with("http://") || url.starts_with("https://");
    if (!http || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw std::runtime_error("--cloud must be a folder or a valid http or https URL");
    }
    char* password = nullptr;
    const bool hasPassword = curl_url_get(parts.get(), CURLUPART_PASSWORD, &password, 0) == CURLUE_OK;
    curl_free(password);
    if (hasPassword) throw std::runtime_error("--cloud must not hold a password; put it in ~/.netrc");
    // Each document's name is put after the collection's, and would end up inside a query or a fragment.
    if (url.find_first_of("?#") != std::string::npos)
        throw std::runtime_error("--cloud must be the URL of a collection, with no query or fragment");
}

}  // namespace

const Options& Options::Checked() const {
    // All of it is checked before anything is made, so that a refusal leaves nothing behind.
    if (!account.empty() && !IsIdentifier(account))
        throw std::runtime_error("--account must be 1 to 64 letters, digits, '_' or '-'");
    if (account == RemoteConfig::kDocument)
        throw std::runtime_error("--account cannot be that name: it belongs to the remote configuration");

    if (cloud.find("://") != std::string::npos) {
        CheckUrl(cloud);
    } else if (std::error_code error; !cloud.empty() && std::filesystem::exists(cloud, error) &&
                                      !std::filesystem::is_directory(cloud, error)) {
        throw std::runtime_error("--cloud must be a folder, and " + cloud + " is not one");
    }
    return *this;
}

}  // namespace Brindlecove::Platform
