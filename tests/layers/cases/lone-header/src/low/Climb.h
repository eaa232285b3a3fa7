#pragma once

// Nothing in low includes this header, so no compile of low reaches high through it.
#include "high/High.h"
