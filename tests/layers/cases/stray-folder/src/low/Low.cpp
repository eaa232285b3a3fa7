#include "low/Low.h"

#include "bridge/Bridge.h"

namespace Low {
int Depth() { return 1; }
}  // namespace Low
