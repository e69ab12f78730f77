/*
 * Keeps the bounds ordered before rangeChanged() runs: from 0..100, a minimum of 150 gives
 * 150..150.
 */
#include "TRangeControl.h"

void TRangeControl::setMinValue(int value)
{
    if (value == m_min)
        return;
    m_min = value;
    if (m_max < m_min)
        m_max = m_min;
    rangeChanged();
}

void TRangeControl::setMaxValue(int value)
{
    if (value == m_max)
        return;
    m_max = value;
    if (m_min > m_max)
        m_min = m_max;
    rangeChanged();
}
