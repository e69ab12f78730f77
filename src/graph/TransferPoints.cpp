/*
 * Keeps the visited points in an array indexed by slider position, with -1 for not visited, so a
 * revisit overwrites its entry and a walk over the array yields rising U. reset() and clear()
 * empty the array and then call visit() for the point shown, which keeps the count at 1 or more;
 * this needs N not to be negative.
 */
#include "TransferPoints.h"

#include <algorithm>

std::array<signed char, TransferPoints::MaxPosition + 1> TransferPoints::initialN()
{
    std::array<signed char, MaxPosition + 1> n;
    n.fill(-1);
    n[0] = 0;  // the page opens at U = 0 with the decoder off
    return n;
}

void TransferPoints::reset(int reference, const std::array<double, 4> &thresholds, Point shown)
{
    m_reference = reference;
    m_thresholds = thresholds;
    m_n.fill(-1);
    m_count = 0;
    ++m_revision;
    visit(shown);
    m_unsaved = false;  // the one point shown is where the page starts
}

bool TransferPoints::visit(Point point)
{
    const int p = std::clamp(point.position, 0, MaxPosition);
    const bool added = m_n[p] < 0;
    if (added) {
        ++m_count;
        m_unsaved = true;
    }
    m_n[p] = static_cast<signed char>(point.n);
    m_current = {p, point.n};
    ++m_revision;
    return added;
}

void TransferPoints::clear()
{
    m_n.fill(-1);
    m_count = 0;
    visit(m_current);
    m_unsaved = false;
}

std::vector<TransferPoints::Point> TransferPoints::points() const
{
    std::vector<Point> list;
    list.reserve(m_count);
    for (int p = 0; p <= MaxPosition; ++p)
        if (m_n[p] >= 0)
            list.push_back({p, m_n[p]});
    return list;
}

int TransferPoints::rowOf(int position) const
{
    if (position < 0 || position > MaxPosition || m_n[position] < 0)
        return -1;
    // The row is the number of visited positions before this one: with 0, 20 and 35 visited, 35 is
    // row 2.
    return int(std::count_if(m_n.begin(), m_n.begin() + position, [](signed char n) { return n >= 0; }));
}
