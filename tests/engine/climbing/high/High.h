#pragma once

// A layer above `low`, for the test of the build's layer check.
#include "climbing/low/Low.h"
