#include "high/High.h"

namespace High {
int Reach() { return Height() + 1; }
}  // namespace High
