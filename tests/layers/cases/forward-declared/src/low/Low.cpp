/*
 * Takes low's depth from high through a declaration of its own, without high's header.
 */
#include "low/Low.h"

namespace High {
int Reach();
}

namespace Low {
int Depth() { return High::Reach() - 2; }
}  // namespace Low
