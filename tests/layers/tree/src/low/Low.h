/*
 * Declares the number that the high layer builds upon.
 */
#pragma once

namespace Low {
int Depth();
}
