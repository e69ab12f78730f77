#pragma once

#include "NotebookTable.h"
#include "TransferPoints.h"

#include <vector>

// The complete converter's notebook: one row per value of U the student
// has visited since Vréf last changed, lowest U first, the points of the
// graph N(U). Each row gives Vréf, U, the four comparators' outputs as the
// decoder's inputs D C B A, its outputs E2 E1 E0 and the binary value N.
// It keeps its own copy of the rows, told of each change by the window.
class TransferTable : public NotebookTable
{
    Q_OBJECT

public:
    enum Column { Reference, U, D, C, B, A, E2, E1, E0, N, Columns };

    explicit TransferTable(const TransferPoints &points, QObject *parent = nullptr);

    QList<NotebookTable::Column> columns() const override;
    double value(int row, int column) const override;
    int rowCount(const QModelIndex &parent = {}) const override;

    // The page visited a new point (now in the points): a row inserted.
    void pointAdded();
    // The points were cleared or started again for a new Vréf.
    void pointsReset();

private:
    const TransferPoints &m_points;
    std::vector<TransferPoints::Point> m_rows;
    int m_reference;
    QList<NotebookTable::Column> m_columns;

    static QList<NotebookTable::Column> headings();
};
