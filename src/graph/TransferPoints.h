#pragma once

#include <array>
#include <vector>

// What the converter's transfer curve N(U) is drawn from: the reference
// voltage, its four thresholds, the point the page shows now and every point
// the student has visited since the reference last changed. U is kept as the
// input slider's position, in tenths of a volt, so a point is met exactly
// again when the slider comes back to it. Nothing here draws.
class TransferPoints
{
public:
    // The input slider reaches 10 x the highest reference, 15 V.
    static constexpr int MaxPosition = 150;
    static constexpr int MaxN = 4;

    struct Point
    {
        int position;  // U in tenths of a volt
        int n;         // the decoder's binary value, 0 to 4
        bool operator==(const Point &) const = default;
    };

    // A new reference: its thresholds (A, B, C, D), and the page back at U = 0
    // with the point it shows as the only one visited.
    void reset(int reference, const std::array<double, 4> &thresholds, Point shown);
    // The page now shows |point|; true when it had not been visited before.
    bool visit(Point point);
    // Forgets every point but the one the page shows.
    void clear();

    int reference() const { return m_reference; }
    int maxPosition() const { return 10 * m_reference; }
    const std::array<double, 4> &thresholds() const { return m_thresholds; }
    Point current() const { return m_current; }
    // The visited points, lowest U first.
    std::vector<Point> points() const;
    int count() const { return m_count; }
    // The row of |position| among the visited points, or -1.
    int rowOf(int position) const;
    // Whether points were added since the reference last changed, the
    // points were cleared or they were last saved or copied: the
    // student's work that ending the program would lose.
    bool unsaved() const { return m_unsaved; }
    void markSaved() { m_unsaved = false; }
    // Grows with every change, for views that keep what they drew.
    unsigned revision() const { return m_revision; }

private:
    int m_reference = 10;
    std::array<double, 4> m_thresholds{7.0, 5.0, 3.0, 1.0};
    Point m_current{0, 0};
    std::array<signed char, MaxPosition + 1> m_n = initialN();  // -1: not visited
    int m_count = 1;
    unsigned m_revision = 0;
    bool m_unsaved = false;

    static std::array<signed char, MaxPosition + 1> initialN();
};
