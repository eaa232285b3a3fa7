#include "low/Low.h"

namespace Low {
int Depth() { return 1; }
}  // namespace Low
