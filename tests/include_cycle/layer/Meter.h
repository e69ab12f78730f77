#pragma once

#include "Scale.h"

// A fixture for the include-cycle check: Meter and Scale include each other.
struct Meter
{
    int value = 0;
};
