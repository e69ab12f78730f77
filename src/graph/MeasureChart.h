#pragma once

#include <QList>
#include <QString>

// What a lesson page's graph shows of its notebook: one column along the
// horizontal axis, one or more drawn against it, and the guides its
// question needs. Made by the page, which knows its columns; drawn by
// MeasurePicture.
struct MeasureChart
{
    enum class Guide {
        // Each series' line through zero, fitted to its points: the
        // voltages across the ladder's resistors are proportional to Vréf.
        LinesThroughZero,
        // The two output levels, from the last row's bias columns: the
        // comparator's output switches between them.
        BiasLevels,
    };

    QString title;  // above the graph: "Vs en fonction de E+ − E−"
    QString yAxis;  // the vertical axis' quantity and unit: "U (V)"
    int x = 0;      // the column along the horizontal axis
    QList<int> ys;  // the columns drawn against it, a series each
    Guide guide = Guide::LinesThroughZero;
    int biasPlus = -1;   // BiasLevels: the columns of the high and
    int biasMinus = -1;  // low output levels
    // The span always in sight, in the columns' units, whatever the rows.
    double xFrom = 0, xTo = 10, yFrom = 0, yTo = 1;
};
