/*
 * Serves the rows of a notebook table from a private copy of the measured points, working out the
 * logic columns afresh from N whenever a cell is asked for. The copy changes only in pointAdded()
 * and pointsReset(), between the model's begin and end calls, so views never see rows they were
 * not told of. Both read the points object, so it must already hold the change when they are
 * called.
 */
#include "TransferTable.h"

#include "Decoder.h"

TransferTable::TransferTable(const TransferPoints &points, QObject *parent)
    : NotebookTable(parent), m_points(points), m_rows(points.points()), m_reference(points.reference()),
      m_columns(headings())
{}

// Made once: the views ask for the columns at every cell they paint.
QList<NotebookTable::Column> TransferTable::headings()
{
    //: Column of the converter's notebook: the reference voltage
    return {{tr("Vréf"), QStringLiteral("V")}, {QStringLiteral("U"), QStringLiteral("V")},
            {QStringLiteral("D"), {}},         {QStringLiteral("C"), {}},
            {QStringLiteral("B"), {}},         {QStringLiteral("A"), {}},
            {QStringLiteral("E2"), {}},        {QStringLiteral("E1"), {}},
            {QStringLiteral("E0"), {}},        {QStringLiteral("N"), {}}};
}

QList<NotebookTable::Column> TransferTable::columns() const { return m_columns; }

double TransferTable::value(int row, int column) const
{
    const TransferPoints::Point p = m_rows.at(size_t(row));
    const DecoderRow logic = decoderRow(Decoder::fromOnes(p.n));
    switch (column) {
    case Reference:
        return m_reference;
    case U:
        return p.position / 10.0;
    case D:
    case C:
    case B:
    case A:
        // A is 5 and D is 2 in the enum, so D reads inputs[3].
        return logic.inputs[size_t(A - column)];  // inputs are kept A first
    case E2:
    case E1:
    case E0:
        return logic.outputs[size_t(E0 - column)];  // outputs are kept E0 first
    default:
        return p.n;
    }
}

int TransferTable::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

void TransferTable::pointAdded()
{
    const TransferPoints::Point added = m_points.current();
    // The copy lacks just this one point, so its index in the full list is also where it goes
    // here.
    const int row = m_points.rowOf(added.position);
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, added);
    endInsertRows();
}

void TransferTable::pointsReset()
{
    beginResetModel();
    m_rows = m_points.points();
    m_reference = m_points.reference();
    endResetModel();
}
