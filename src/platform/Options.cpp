#include "platform/Options.h"

#include <stdexcept>

namespace Brindlecove::Platform {

const Options& Options::Checked() const {
    if (cloud.find("://") != std::string::npos) {
        // Each document's name is put after the collection's, and would end up inside a query or a fragment.
        if (cloud.find_first_of("?#") != std::string::npos)
            throw std::runtime_error("--cloud must be the URL of a collection, with no query or fragment");
    } else if (std::error_code error; !cloud.empty() && std::filesystem::exists(cloud, error) &&
                                      !std::filesystem::is_directory(cloud, error)) {
        throw std::runtime_error("--cloud must be a folder, and " + cloud + " is not one");
    }
    return *this;
}

}  // namespace Brindlecove::Platform
