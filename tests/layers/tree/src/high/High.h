/*
 * Puts high one step above low: a depth of 1 gives a height of 2.
 */
#pragma once

#include "low/Low.h"

namespace High {
inline int Height() { return Low::Depth() + 1; }
int Reach();
}  // namespace High
