#pragma once

#include <iosfwd>

#include "driver/Driver.h"

namespace Brindlecove::Tools {

/// Carries out one command a line, and answers each with one line of JSON, until `quit` or the end of the input. The
/// commands are listed in tools/README.md.
void RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Brindlecove::Tools
