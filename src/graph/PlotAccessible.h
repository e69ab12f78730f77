#pragma once

#include <QCoreApplication>
#include <QString>

class TransferPlot;

// What a screen reader meets in the graph: a table of the visited points,
// one row per point, U and N as its two columns, lowest U first; its
// caption names the graph, its summary gives the reference and the
// thresholds. The reading cursor of the plot is the table's focused cell.
namespace PlotAccessible {

// Puts the table in place of the plot for readers; once is enough.
void install();

// The plot's points changed: a reader is told the new row, or that the
// table was emptied and filled again.
void pointAdded(TransferPlot *plot);
void pointsReset(TransferPlot *plot);
// The reading cursor moved to |row|.
void cursorMoved(TransferPlot *plot, int row);

// The texts a reader hears, for the table and for the announcement.
QString summary(const TransferPlot *plot);
QString pointText(const TransferPlot *plot, int row);

}  // namespace PlotAccessible
