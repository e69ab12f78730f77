/*
 * Holds a tick count, 11 by default, in a plain struct.
 */
#pragma once

struct Scale
{
    int ticks = 11;
};
