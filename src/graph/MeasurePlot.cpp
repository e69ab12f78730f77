/*
 * Shows a table's graph in a widget and repaints as little of it as it can. Signals from the table
 * mark the layout stale, and picture() rebuilds it when next asked. paintEvent copies a cached
 * frame and puts the marks and the ring over it, making the frame again only when its key differs
 * or a change event marked it stale.
 */
#include "MeasurePlot.h"

#include "FrameCopy.h"
#include "LabelFont.h"
#include "NotebookTable.h"
#include "ValueText.h"

#include <QPaintEvent>
#include <QPainter>

MeasurePlot::MeasurePlot(const NotebookTable &table, const MeasureChart &chart, QWidget *parent)
    : QWidget(parent), m_table(table), m_chart(chart)
{
    setObjectName(QStringLiteral("MeasurePlot"));
    // Qt then erases nothing beforehand, so paintEvent must cover every pixel; the frame's white
    // background does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The table beside it is what the keyboard and readers use; the graph
    // follows its cursor.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(chart.title);
    connect(&table, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsInserted(first, last); });
    connect(&table, &QAbstractItemModel::rowsRemoved, this, [this] {
        rowsChanged();
        update();
    });
    connect(&table, &QAbstractItemModel::modelReset, this, [this] {
        rowsChanged();
        m_cursorRow = -1;
        update();
    });
}

// The smaller of the two growths counts: at 1040 by 450 they are 2 and 1.5, so a 9 point font
// becomes 13.5.
QFont MeasurePlot::labelFont() const { return grownLabelFont(*this); }

const MeasurePicture &MeasurePlot::picture()
{
    if (!m_picture || m_pictureStale || m_picture->area() != QRectF(rect())) {
        // Comparing areas catches a resize without an event handler. The old picture lives until
        // the new one is complete, so its layout can be reused. The picture keeps a reference to
        // m_chart, the widget's own copy.
        m_picture = std::make_unique<MeasurePicture>(m_table, m_chart, rect(), labelFont(), m_picture.get());
        m_pictureStale = false;
    }
    return *m_picture;
}

MeasurePlot::FrameKey MeasurePlot::frameKeyOf(const MeasurePicture &picture) const
{
    // The separator is part of the tick labels. The font is not in the key, so changeEvent marks
    // the frame stale instead.
    return {size(), devicePixelRatioF(), picture.scale(), picture.lines(), ValueText::decimalSeparator()};
}

void MeasurePlot::setCursorRow(int row)
{
    if (row == m_cursorRow)
        return;
    const int rows = m_table.rowCount();
    // The same points mean the same ring, pixel for pixel. Both rows are checked first, because a
    // removal can leave the old cursor past the end.
    const bool ringStays =
        m_cursorRow >= 0 && m_cursorRow < rows && row >= 0 && row < rows && picture().samePoints(m_cursorRow, row);
    if (isVisible() && !ringStays) {
        const MeasurePicture &now = picture();
        for (const int r : {m_cursorRow, row})
            if (r >= 0 && r < rows)
                update(now.rowRect(r).toAlignedRect());
    }
    m_cursorRow = row;
}

// A row within the span and leaving the fitted lines where they were
// repaints its own marks; one that widens the span or moves a line, the
// whole graph; one taken again, nothing.
void MeasurePlot::rowsInserted(int first, int last)
{
    // With the cursor on row 3, inserting rows 1 and 2 moves it to 5; a cursor of -1 stays as it
    // is.
    if (m_cursorRow >= first)
        m_cursorRow += last - first + 1;  // the ring stays on its row
    rowsChanged();
    if (!isVisible())
        return;
    const MeasurePicture &now = picture();
    if (m_frameStale || frameKeyOf(now) != m_frameKey) {
        update();
        return;
    }
    // A measurement taken again adds no mark.
    const int rows = m_table.rowCount();
    for (int row = first; row <= last; ++row) {
        bool marked = false;
        for (int other = 0; other < rows && !marked; ++other)
            marked = (other < first || other > last) && now.samePoints(row, other);
        if (!marked)
            update(now.rowRect(row).toAlignedRect());
    }
}

void MeasurePlot::paintEvent(QPaintEvent *event)
{
    const MeasurePicture &now = picture();
    const FrameKey key = frameKeyOf(now);
    if (m_frameStale || key != m_frameKey) {
        m_frameKey = key;
        m_frameStale = false;
        // Sized in device pixels, while the ratio set on it lets the frame be drawn in logical
        // ones.
        m_frame = QPixmap(size() * key.ratio);
        m_frame.setDevicePixelRatio(key.ratio);
        QPainter painter(&m_frame);
        now.drawFrame(painter);
        now.drawLines(painter);
        // The key now matches, so the full repaint this asks for does not ask again.
        if (event->rect() != rect())
            update();  // the frame changed beyond the part asked for
    }
    QPainter painter(this);
    copyFrame(painter, m_frame, event->region());
    now.drawRows(painter, event->rect(), m_cursorRow, &m_stamps, m_frameKey.ratio);
}

void MeasurePlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::LocaleChange) {
        m_frameStale = true;
        m_pictureStale = true;
    }
    QWidget::changeEvent(event);
}
