#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

// A notebook's table of measurements: one row per measurement, one column
// per quantity, each headed by its symbol and unit ("U (V)"). A cell shows
// the number alone in the user's decimal separator; a screen reader hears it
// with its unit ("4,5 V"). The views (the table on the screen, the screen
// reader's table, the copied and saved text) all read it from here.
class NotebookTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString quantity;  // "U", "Vréf", "E0"
        QString unit;      // "V", "mA", or nothing for a logic level or a count
    };

    explicit NotebookTable(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    virtual QList<Column> columns() const = 0;
    // The value of a cell, in the column's unit.
    virtual double value(int row, int column) const = 0;

    // "U (V)", or the quantity alone when it has no unit.
    QString header(int column) const;
    // The number as the table shows it: up to 15 significant digits in the
    // user's decimal separator.
    QString number(int row, int column) const;
    // The number and its unit, as a reader hears it: "4,5 V".
    QString spoken(int row, int column) const;
    // A whole row as a reader hears it: "U 4,5 V, N 3".
    QString spokenRow(int row) const;

    // The whole table as lines of text, the header line first: numbers in
    // |decimal|, cells apart by |separator|, a cell holding a separator, a
    // quote or a line break quoted as spreadsheets read it.
    QString delimited(QChar separator, QChar decimal) const;
    // For the clipboard: columns apart by tabs, numbers in the user's
    // decimal separator, as a spreadsheet pastes them into cells.
    QString tabSeparated() const;
    // A CSV file in the user's conventions: with a decimal comma the
    // columns are apart by ';' (what French spreadsheets read), with a
    // point by ','. UTF-8 with its mark, so that a spreadsheet reads the
    // accents of "Vréf" right.
    QByteArray csv() const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A notebook's values come back again and again ("0", "5", "2,5"), and
    // a row taken paints the rows it selects and deselects: each number is
    // written once per decimal separator and kept, by its exact bits.
    mutable QHash<quint64, QString> m_numbers;
    mutable QChar m_numbersSeparator;
};
