#pragma once

// Climbs to the layer above, which the build's layer check must refuse.
#include "climbing/high/High.h"
