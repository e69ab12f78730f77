/*
 * Turns the columns and values a subclass supplies into text for the views, the screen reader and
 * export. Cells shown and spoken share number(), which keeps its texts by value rather than by
 * position, so rows can come and go without clearing them. Export formats each value afresh,
 * because its caller chooses the decimal separator.
 */
#include "NotebookTable.h"

#include "ValueText.h"

#include <bit>

QString NotebookTable::header(int column) const
{
    // A column out of range gives an empty Column, and so an empty heading.
    const Column c = columns().value(column);
    return c.unit.isEmpty() ? c.quantity : QStringLiteral("%1 (%2)").arg(c.quantity, c.unit);
}

QString NotebookTable::number(int row, int column) const
{
    const double v = value(row, column);
    const QChar separator = ValueText::decimalSeparator();
    // The kept texts all use one separator, so a new one empties the store; the size limit stops
    // it growing without end.
    if (separator != m_numbersSeparator || m_numbers.size() >= 4096) {  // a few sliders' positions at most
        m_numbers.clear();
        m_numbersSeparator = separator;
    }
    const quint64 bits = std::bit_cast<quint64>(v);  // -0 and 0 apart
    auto it = m_numbers.constFind(bits);
    if (it == m_numbers.constEnd())
        it = m_numbers.insert(bits, ValueText::general(v, 15, separator));
    return *it;
}

QString NotebookTable::spoken(int row, int column) const
{
    const QString unit = columns().value(column).unit;
    return unit.isEmpty() ? number(row, column) : number(row, column) + u' ' + unit;
}

QString NotebookTable::spokenRow(int row) const
{
    // Said after every row taken: written straight into one string.
    const QList<Column> all = columns();
    QString said;
    said.reserve(all.size() * 16);
    for (int c = 0; c < all.size(); ++c) {
        if (c > 0)
            said += QLatin1String(", ");
        said += all[c].quantity;
        said += u' ';
        said += number(row, c);
        if (!all[c].unit.isEmpty()) {
            said += u' ';
            said += all[c].unit;
        }
    }
    return said;
}

namespace {

QString cell(const QString &text, QChar separator)
{
    // The number 4,5 stays bare between semicolons but would be quoted between commas.
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Replacing works in place, hence the copy; a"b comes out as "a""b".
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QString NotebookTable::delimited(QChar separator, QChar decimal) const
{
    const int columnTotal = columnCount();
    QStringList lines;
    QStringList headers;
    for (int c = 0; c < columnTotal; ++c)
        headers << cell(header(c), separator);
    lines << headers.join(separator);
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnTotal; ++c)
            cells << cell(ValueText::general(value(r, c), 15, decimal), separator);
        lines << cells.join(separator);
    }
    // The last line is ended too, and a table without rows still gives its header line.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString NotebookTable::tabSeparated() const { return delimited(u'\t', ValueText::decimalSeparator()); }

QByteArray NotebookTable::csv() const
{
    const QChar decimal = ValueText::decimalSeparator();
    // The three bytes of the mark are joined on after the conversion, as they are already UTF-8.
    return QByteArray("\xEF\xBB\xBF") + delimited(decimal == u',' ? u';' : u',', decimal).toUtf8();
}

// Cells have no children, so a valid parent has no columns.
int NotebookTable::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns().size()); }

QVariant NotebookTable::data(const QModelIndex &index, int role) const
{
    // Stops an index outside the table, or from another model, before value() is asked for it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return number(index.row(), index.column());
    case Qt::AccessibleTextRole:
        return spoken(index.row(), index.column());
    case Qt::AccessibleDescriptionRole:
        return header(index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant NotebookTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return header(section);
    // Sections count from 0, so the first row is headed 1, and removing a row renumbers those
    // below it.
    return ValueText::integer(section + 1);  // the measurement's number
}
