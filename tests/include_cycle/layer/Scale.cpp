#include "Scale.h"

#include "Meter.h"
