#pragma once

#include "TColor.h"

#include <QString>

// How the pages show a logic level: a red dot is 1, a white one 0. The
// decoder groups paint with it and screen readers read the dots with it.
namespace LogicLevel {

inline TColor colour(bool one) { return one ? clRed : clWhite; }
inline bool isOne(const TColor &colour) { return colour == clRed; }
inline QString text(bool one) { return one ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace LogicLevel
