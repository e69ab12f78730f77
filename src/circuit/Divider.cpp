/*
 * Works out tap voltages and divider current from whole numbers, converting to floating point only
 * to divide.
 */
#include "Divider.h"

namespace Divider {

double tapVolts(int reference, Tap tap) { return (reference * static_cast<int>(tap)) / 10.0; }

long double currentMilliamperes(int volts, int kiloOhms)
{
    return static_cast<long double>(volts) / static_cast<long double>(5 * kiloOhms);
}

}  // namespace Divider
