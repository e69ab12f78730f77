/*
 * Keeps the measured rows and, in a second list, the key each was taken with. Both lists are
 * edited at the same index between Qt's begin and end calls, so a position found among the keys is
 * also the row's. Each change marks the table unsaved; a repeated key, a refused removal or
 * clearing an empty table leaves the mark alone.
 */
#include "MeasureTable.h"

#include <algorithm>

MeasureTable::MeasureTable(const QList<Column> &columns, QObject *parent) : NotebookTable(parent), m_columns(columns) {}

double MeasureTable::value(int row, int column) const { return m_rows.at(size_t(row)).at(size_t(column)); }

int MeasureTable::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int MeasureTable::take(const std::vector<double> &values, int key)
{
    Q_ASSERT(values.size() == size_t(m_columns.size()));
    int row = int(m_rows.size());
    // With keys 2, 5, -1, key 3 goes in at row 1 and key 9 at row 2, before the unkeyed row.
    if (key >= 0) {
        const auto found = std::find(m_keys.begin(), m_keys.end(), key);
        if (found != m_keys.end())
            return int(found - m_keys.begin());
        // Keyed rows before unkeyed ones, in key order.
        row =
            int(std::find_if(m_keys.begin(), m_keys.end(), [key](int k) { return k < 0 || k > key; }) - m_keys.begin());
    }
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, values);
    m_keys.insert(m_keys.begin() + row, key);
    endInsertRows();
    m_unsaved = true;
    return row;
}

bool MeasureTable::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // Qt wants the last row included, erase the one past it: row 2, count 3 announces 2 to 4 and
    // erases up to 5.
    beginRemoveRows({}, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    m_keys.erase(m_keys.begin() + row, m_keys.begin() + row + count);
    endRemoveRows();
    m_unsaved = true;
    return true;
}

void MeasureTable::clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    endResetModel();
    m_unsaved = true;
}
