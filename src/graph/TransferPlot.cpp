/*
 * Shows the transfer curve in a widget from two layers: a pixmap of the frame, kept until its key
 * changes or it is marked stale, and the points, drawn over it at each repaint. paintEvent()
 * brings the frame up to date, copies the part to repaint, then adds dots, ring and focus marks.
 * The owner of the points changes them first and then calls pointMoved() or pointsReset(), which
 * read the new state and schedule the repaint.
 */
#include "TransferPlot.h"

#include "FrameCopy.h"
#include "LabelFont.h"
#include "StaircasePicture.h"
#include "ValueText.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

TransferPlot::TransferPlot(const TransferPoints &points, QWidget *parent) : QWidget(parent), m_points(points)
{
    setObjectName(QStringLiteral("TransferPlot"));
    // Qt then skips erasing the background, which works because the frame fills the whole widget
    // with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TransferPlot::setIdealShown(bool shown)
{
    if (shown == m_ideal)
        return;
    m_ideal = shown;
    m_frameStale = true;
    update();
}

void TransferPlot::pointMoved(TransferPoints::Point previous, bool added)
{
    if (!isVisible())
        return;
    // Two small repaints: the first removes the ring from the old point, the second shows it on
    // the new one.
    update(picture().dotRect(previous).toAlignedRect());
    update(picture().dotRect(m_points.current()).toAlignedRect());
    // Rows are counted by rising U, so a point added at or before the cursor's row pushes the
    // cursor's point down: a new row 2 moves it from 2 to 3.
    if (added && m_cursorRow >= 0 && m_points.rowOf(m_points.current().position) <= m_cursorRow)
        ++m_cursorRow;  // the cursor stays on its point
}

void TransferPlot::pointsReset()
{
    m_frameStale = true;
    m_cursorRow = -1;
    update();
}

void TransferPlot::setCursorRow(int row)
{
    // The points keep at least one entry, so the upper bound is never below 0.
    row = std::clamp(row, 0, m_points.count() - 1);
    if (row == m_cursorRow)
        return;
    m_cursorRow = row;
    update();
    emit cursorMoved(row);
}

QFont TransferPlot::labelFont() const { return grownLabelFont(*this); }

// Measuring the axes' texts costs more than drawing a dot: the layout is
// kept until the size or the font changes.
const StaircasePicture &TransferPlot::picture()
{
    // The stale flag is left set here, because the pixmap still has to be made again by
    // makeFrame().
    if (!m_picture || m_frameStale || m_frameKey.size != size())
        m_picture.emplace(m_points, rect(), labelFont());
    return *m_picture;
}

void TransferPlot::makeFrame()
{
    // The key catches changes that no handler here marks, such as a resize or a move to a screen
    // with another pixel ratio.
    const FrameKey key{size(), devicePixelRatioF(), m_points.reference(), m_ideal, ValueText::decimalSeparator()};
    if (!m_frameStale && key == m_frameKey)
        return;
    m_picture.emplace(m_points, rect(), labelFont());
    m_frameKey = key;
    m_frameStale = false;
    // Sized in device pixels, yet painted in logical ones: 560 x 360 at ratio 2 makes a pixmap of
    // 1120 x 720.
    m_frame = QPixmap(size() * key.ratio);
    m_frame.setDevicePixelRatio(key.ratio);
    QPainter painter(&m_frame);
    m_picture->drawFrame(painter, m_ideal);
}

void TransferPlot::paintEvent(QPaintEvent *event)
{
    makeFrame();
    QPainter painter(this);
    const QRect dirty = event->rect();
    copyFrame(painter, m_frame, event->region());
    const StaircasePicture &picture = *m_picture;
    picture.drawPoints(painter, dirty, &m_stamps, m_frameKey.ratio);
    if (!hasFocus())
        return;
    // The keyboard is here: the frame around the plot, and the reading
    // cursor's point ringed in the focus colour. The frame only where the
    // repaint reaches it: the style fills its dotted edges over the whole
    // plot's length, clipped or not, which costs more than a new point.
    const QRect frame = rect().adjusted(1, 1, -1, -1);
    if (!frame.adjusted(2, 2, -2, -2).contains(event->region().boundingRect())) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = frame;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    const std::vector<TransferPoints::Point> shown = m_points.points();
    if (m_cursorRow >= 0 && m_cursorRow < int(shown.size())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // One unit inside dotRect(), so that the outer half of the 2-wide pen stays within the
        // area pointMoved() repaints.
        painter.drawRect(picture.dotRect(shown[m_cursorRow]).adjusted(1, 1, -1, -1));
    }
}

void TransferPlot::keyPressEvent(QKeyEvent *event)
{
    const int last = m_points.count() - 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setCursorRow(m_cursorRow < 0 ? 0 : m_cursorRow - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // With no cursor yet, -1 + 1 starts at row 0; past the last row, setCursorRow() clamps and
        // emits nothing.
        setCursorRow(m_cursorRow + 1);
        break;
    case Qt::Key_Home:
        setCursorRow(0);
        break;
    case Qt::Key_End:
        setCursorRow(last);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TransferPlot::changeEvent(QEvent *event)
{
    // The frame's key holds neither font nor palette, so these changes have to mark it stale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::LocaleChange)
        m_frameStale = true;
    QWidget::changeEvent(event);
}
