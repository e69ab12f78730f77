#pragma once

#include <QHash>
#include <QHeaderView>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

class NotebookTable;

// Paints a notebook's cell: its number right-aligned, over the selection's
// colour when its row is selected. Laying out a cell's text through the
// style costs more than the rest of a row taken together, and a notebook's
// numbers come back again and again ("0", "1", "5"): each text is laid out
// once and kept.
class NotebookCellPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

// A notebook table's row or column headings. They never show the
// selection or the current cell, so a row taken repaints none of them but
// its own number; the row numbers' side is as wide as the widest number
// (at least three digits), known from the font, and the column headings'
// height is measured once for their texts, font and style, where Qt
// measures every heading again whenever a row is laid out.
class NotebookHeader : public QHeaderView
{
    Q_OBJECT

public:
    NotebookHeader(Qt::Orientation orientation, QWidget *parent);
    QSize sizeHint() const override;
    void setModel(QAbstractItemModel *model) override;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &old) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    // The style draws a heading's bevel as polygons and lays its text out
    // anew at every paint, and a row inserted repaints every row number:
    // each heading's look is drawn once, then copied.
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    // A heading as the style draws it: everything it reads from the option,
    // and the painter's font (Qt makes a highlighted heading bold through it).
    struct Look
    {
        QString text;
        QSize size;
        qreal ratio;
        int state, position, selectedPosition, sortIndicator, alignment;
        qint64 palette;
        QFont font;
        QPixmap drawn;
        bool sameAs(const Look &other) const;
    };
    mutable std::vector<Look> m_looks;  // the headings in sight, a few dozen at most
    // Qt repaints every row number for each row inserted, and finding a
    // heading's look asks the model and the selection again: the look
    // each row number was last drawn with is kept by its index, and
    // forgotten for the rows whose heading anything may have changed
    // (rows inserted or removed from there on, the selection beside
    // them, the mouse, the window's state).
    mutable std::vector<int> m_lookOf;  // row number's index -> m_looks, or -1
    void forgetLooks(int from = 0) const;
    std::vector<QMetaObject::Connection> m_modelWatch;
    struct Measured
    {
        QSize hint;
        QFont font;
        const QStyle *style = nullptr;
        int count = -1;
    };
    mutable Measured m_measured;
};

// A notebook's table on the screen: Qt's own table view, so screen readers
// meet a real table, read-only, a row selected whole. Its columns are sized
// once, each to its header or its widest possible value, and its rows all
// the font's height: a row taken then measures nothing, it only paints.
class NotebookView : public QTableView
{
    Q_OBJECT

public:
    NotebookView(NotebookTable *table, QWidget *parent);

    // Wide enough for every column; the window may still be made narrower
    // (the table then scrolls), where a tool window must leave the page's
    // controls in sight.
    QSize sizeHint() const override;

signals:
    // Suppr on the table: the item view takes the key for itself before
    // the window's shortcut can see it.
    void deleteRequested();
    // Ctrl+C on the table, taken by the item view for the current cell's
    // text: a window with a graph copies its picture instead, as its
    // button says.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    void rowCountChangedBy(int oldCount, int newCount);
    QRect rowsBand(int top, int bottom) const;

    int m_everyColumnWidth = 0;
    int m_firstInserted = -1;  // rows just inserted from here, not yet laid out
};
