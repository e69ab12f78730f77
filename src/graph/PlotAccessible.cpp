/*
 * Exposes the plot to assistive technology as a read-only table computed from its points when a
 * reader asks. install() registers the factory through which Qt obtains a PlotTable for a
 * TransferPlot; the table builds PlotCell objects on demand and keeps their ids, keyed by voltage
 * and column. The functions at the end announce changes: Qt hands the table events to
 * modelChange(), which decides whether the cells survive. pointAdded() also stores a spoken
 * sentence as the plot's accessible description, which the table reports until pointsReset()
 * empties it.
 */
#include "PlotAccessible.h"

#include "TransferPlot.h"
#include "ValueText.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Carries the translation context for the free functions here, which have no tr() of their own.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PlotAccessible)
};

// Columns is the count, not a column: the index arithmetic in PlotTable relies on it staying last.
enum Column { ColumnU, ColumnN, Columns };

QString cellText(const TransferPoints::Point &p, int column)
{
    // Positions are in tenths of a volt, so 25 is passed on as 2.5; dividing by 10.0 rather than
    // 10 keeps the fraction.
    return column == ColumnU ? ValueText::realVolts(p.position / 10.0) : ValueText::integer(p.n);
}

QString columnName(int column)
{
    if (column == ColumnU)
        //: The graph's table for screen readers: the column of U, the voltage to measure (a symbol)
        return Texts::tr("U");
    //: The graph's table for screen readers: the column of N, the decoder's binary value (a symbol)
    return Texts::tr("N");
}

class PlotTable;

// One cell of the table. It names its point by U, which stays while rows
// shift as points are added before it.
class PlotCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    PlotCell(TransferPlot *plot, int position, int column) : m_plot(plot), m_position(position), m_column(column) {}

    // A cell stops being valid when the plot is destroyed or when its voltage is no longer among
    // the points.
    bool isValid() const override { return m_plot && m_plot->points().rowOf(m_position) >= 0; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_plot ? m_plot->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_plot.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.focusable = true;
        s.focused = m_plot && m_plot->hasFocus() && m_plot->cursorRow() == rowIndex();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // Must come before point(), which needs a live plot and a row that exists.
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return cellText(point(), m_column);
        if (t == QAccessible::Description)
            return columnName(m_column);
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Each cell reports the whole plot's rectangle, in screen coordinates, rather than the place
    // of its own point.
    QRect rect() const override { return m_plot ? QRect(m_plot->mapToGlobal(QPoint()), m_plot->size()) : QRect(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result travels as void*: the table-cell base lies at
        // another address than the first base, and the caller converts the pointer straight back
        // to that type.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    // Looked up at each call, as the row moves when a lower voltage is added.
    int rowIndex() const override { return m_plot ? m_plot->points().rowOf(m_position) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    TransferPoints::Point point() const { return m_plot->points().points().at(size_t(rowIndex())); }

    // Becomes null once the plot is destroyed, which turns isValid() false.
    QPointer<TransferPlot> m_plot;
    int m_position;
    int m_column;
};

class PlotTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit PlotTable(TransferPlot *plot) : QAccessibleWidget(plot, QAccessible::Table) {}
    // The cells are registered with Qt by id, so they have to be deleted there when the table
    // goes.
    ~PlotTable() override { forgetCells(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return plot()->window()->windowTitle();
        if (t == QAccessible::Description) {
            const QString said = plot()->accessibleDescription();
            // The qualified name is needed: inside this class, plain summary would find the table
            // interface's method of that name.
            return said.isEmpty() ? PlotAccessible::summary(plot()) : said;
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return rowCount() * Columns; }
    QAccessibleInterface *child(int index) const override
    {
        // Cells are numbered row by row: with two columns, index 5 is row 2, column 1, the N of
        // the third point. indexOfChild() does the reverse, 2 * 2 + 1 = 5.
        return index >= 0 && index < childCount() ? cellAt(index / Columns, index % Columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The const_cast is there only because tableCellInterface() is not a const method.
        const QAccessibleTableCellInterface *cell =
            child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        return cell && child->parent() == this ? cell->rowIndex() * Columns + cell->columnIndex() : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The U cell stands for the whole row under the cursor, as in cursorMoved(); a negative
        // cursor row means no cell has the focus.
        return plot()->hasFocus() && plot()->cursorRow() >= 0 ? cellAt(plot()->cursorRow(), ColumnU) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const std::vector<TransferPoints::Point> shown = plot()->points().points();
        if (row < 0 || row >= int(shown.size()) || column < 0 || column >= Columns)
            return nullptr;
        // Keyed by voltage, not by row: when a point at 1.0 V pushes the one at 2.0 V from row 3
        // to row 4, the key (20, column) still finds the same cell.
        const QPair<int, int> key(shown[size_t(row)].position, column);
        if (!m_cells.contains(key)) {
            auto *cell = new PlotCell(plot(), key.first, column);
            // Registering gives Qt ownership of the cell; only the id is kept, and the pointer is
            // asked for again at each call.
            m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(m_cells.value(key));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return columnName(column); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return plot()->points().count(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        // An insertion leaves the existing cells correct, since they find their row by voltage.
        // After other changes their points may be gone, so all are dropped and cellAt() builds
        // them anew.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::RowsInserted)
            forgetCells();
    }

private:
    // The cast holds because the constructor accepts nothing but a TransferPlot.
    TransferPlot *plot() const { return static_cast<TransferPlot *>(widget()); }
    void forgetCells()
    {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        // Without this, cellAt() would find the key and look up an id whose cell was deleted.
        m_cells.clear();
    }

    // Mutable because cellAt() is const yet fills it on first use.
    mutable QHash<QPair<int, int>, QAccessible::Id> m_cells;  // (U in tenths, column)
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TransferPlot"))
        if (auto *plot = qobject_cast<TransferPlot *>(object))
            return new PlotTable(plot);
    // Null tells Qt that this factory does not handle the class, so it goes on looking elsewhere.
    return nullptr;
}

}  // namespace

namespace PlotAccessible {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

QString summary(const TransferPlot *plot)
{
    const TransferPoints &points = plot->points();
    const std::array<double, 4> &t = points.thresholds();  // highest first
    //: What the graph's table is about, for screen readers: %1 the reference voltage,
    //: %2 to %5 the four thresholds, lowest first ("Vréf 10 V, seuils 1 V, 3 V, 5 V, 7 V")
    return Texts::tr("Vréf %1, seuils %2, %3, %4, %5")
        .arg(ValueText::integerVolts(points.reference()), ValueText::realVolts(t[3]), ValueText::realVolts(t[2]),
             ValueText::realVolts(t[1]), ValueText::realVolts(t[0]));
}

QString pointText(const TransferPlot *plot, int row)
{
    const std::vector<TransferPoints::Point> shown = plot->points().points();
    if (row < 0 || row >= int(shown.size()))
        return QString();
    const TransferPoints::Point p = shown[size_t(row)];
    //: A point of the graph as a screen reader says it: U in volts, then N
    return Texts::tr("U %1, N %2").arg(cellText(p, ColumnU), cellText(p, ColumnN));
}

void pointAdded(TransferPlot *plot)
{
    if (!QAccessible::isActive())  // no reader listens: nothing to build
        return;
    // The new point must already be in the points and be the current one, as its row is found from
    // there.
    const int row = plot->points().rowOf(plot->points().current().position);
    QAccessibleTableModelChangeEvent inserted(plot, QAccessibleTableModelChangeEvent::RowsInserted);
    inserted.setFirstRow(row);
    inserted.setLastRow(row);
    inserted.setFirstColumn(0);
    inserted.setLastColumn(Columns - 1);
    QAccessible::updateAccessibility(&inserted);
    // Readers speak a changed description of the object they are on: the
    // new point, then what the table is about.
    plot->setAccessibleDescription(pointText(plot, row) + QStringLiteral(". ") + summary(plot));
}

void pointsReset(TransferPlot *plot)
{
    // Emptied even when no reader is active, so that a point announced earlier is not read out
    // once one returns; the table then falls back on summary().
    plot->setAccessibleDescription(QString());
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(plot, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void cursorMoved(TransferPlot *plot, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(plot);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    // Null when the row is out of range, for instance -1, in which case no focus event is sent.
    QAccessibleInterface *cell = cells ? cells->cellAt(row, ColumnU) : nullptr;
    if (!cell)
        return;
    // Built on the cell's interface instead of the plot, because a cell has no QObject and the
    // reader must land on the cell itself.
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace PlotAccessible
