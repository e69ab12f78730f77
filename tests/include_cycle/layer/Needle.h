#pragma once

#include "Meter.h"

// Includes a unit of the cycle without being part of it.
struct Needle
{
    Meter *meter = nullptr;
};
