#pragma once

#include "NotebookTable.h"

#include <vector>

// A lesson page's notebook: the rows the student took, each a value per
// column, in the order taken. Rows taken with a key (the decoder's state)
// stay in key order, one per key: meeting a key again adds nothing. Lives
// as long as the page, whether its window is open or not.
class MeasureTable : public NotebookTable
{
    Q_OBJECT

public:
    MeasureTable(const QList<Column> &columns, QObject *parent = nullptr);

    QList<Column> columns() const override { return m_columns; }
    double value(int row, int column) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    // Adds a row of |values|, one per column; returns where it stands.
    // With |key| 0 or more a row already taken with that key is returned
    // instead, unchanged.
    int take(const std::vector<double> &values, int key = -1);
    void clear();

    // Rows taken or removed since the table was last saved or copied: the
    // student's work that ending the program would lose.
    bool unsaved() const { return m_unsaved && !m_rows.empty(); }
    void markSaved() { m_unsaved = false; }

private:
    QList<Column> m_columns;
    std::vector<std::vector<double>> m_rows;
    std::vector<int> m_keys;
    bool m_unsaved = false;
};
