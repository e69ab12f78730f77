#include "NotebookView.h"

#include "NotebookTable.h"
#include "ValueText.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

NotebookView::NotebookView(NotebookTable *table, QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("NotebookTable"));
    //: The notebook's table of measurements, as a screen reader names it
    setAccessibleName(tr("Mesures"));
    setModel(table);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab goes on to the buttons
    setWordWrap(false);
    setItemDelegate(new NotebookCellPainter(this));
    setHorizontalHeader(new NotebookHeader(Qt::Horizontal, this));
    setVerticalHeader(new NotebookHeader(Qt::Vertical, this));
    // A row inserted would lay the whole table out again on the next turn
    // of the event loop and repaint every cell: the columns and the rows'
    // height are fixed here, so only the new rows and those below move.
    const bool replaced =
        disconnect(verticalHeader(), SIGNAL(sectionCountChanged(int, int)), this, SLOT(rowCountChanged(int, int)));
    Q_ASSERT(replaced);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &NotebookView::rowCountChangedBy);

    // Sizing to contents would measure every cell of the table again for
    // each row taken; the widest value a notebook holds is known.
    const QFontMetrics cells(font());
    const int widestValue =
        cells.horizontalAdvance(QStringLiteral("-88") + ValueText::decimalSeparator() + QStringLiteral("888")) + 12;
    QHeaderView *top = horizontalHeader();
    for (int c = 0; c < table->columnCount(); ++c)
        top->resizeSection(c, std::max(top->sectionSizeHint(c), widestValue));
    top->setSectionResizeMode(QHeaderView::Fixed);
    // A highlighted header would paint all its sections again, each text
    // laid out anew, every time the current row moves: for each row taken.
    top->setHighlightSections(false);
    QHeaderView *side = verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setHighlightSections(false);
    side->setDefaultSectionSize(cells.height() + 8);
    // Every column in sight beside the graph or the buttons.
    m_everyColumnWidth =
        top->length() + side->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 4;
}

QSize NotebookView::sizeHint() const { return {m_everyColumnWidth, QTableView::sizeHint().height()}; }

void NotebookView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deleteRequested();
        return;
    }
    if (event->matches(QKeySequence::Copy)
        && isSignalConnected(QMetaMethod::fromSignal(&NotebookView::copyRequested))) {
        emit copyRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Qt's table copies a style option for each cell it paints and strokes
// its grid a pixel at a time: half of a row taken went there. The cells
// are painted here as Qt's table paints them (the row's panel, then the
// cell painter), from one option, and the grid's lines are filled as
// rectangles. A notebook's table has no spans and reads left to right.
void NotebookView::paintEvent(QPaintEvent *event)
{
    const QHeaderView *rows = verticalHeader();
    const QHeaderView *columns = horizontalHeader();
    if (rows->count() == 0 || columns->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State plain = option.state;
    const QColor gridInk = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QRect cells(0, 0, columns->length() - columns->offset(), rows->length() - rows->offset());
    QPainter painter(viewport());
    for (const QRect &dirty : event->region()) {
        const QRect area = dirty & cells;
        if (area.isEmpty())
            continue;
        const int top = rows->visualIndexAt(area.top()), bottom = rows->visualIndexAt(area.bottom());
        const int left = columns->visualIndexAt(area.left()), right = columns->visualIndexAt(area.right());
        for (int r = top; r <= bottom; ++r) {
            const int row = rows->logicalIndex(r);
            if (rows->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row), height = rowHeight(row) - 1;
            for (int c = left; c <= right; ++c) {
                const int column = columns->logicalIndex(c);
                if (columns->isSectionHidden(column))
                    continue;
                const QModelIndex index = model()->index(row, column, rootIndex());
                option.rect = QRect(columnViewportPosition(column), y, columnWidth(column) - 1, height);
                option.state = plain;
                if (selectionModel()->isSelected(index))
                    option.state |= QStyle::State_Selected;
                if (plain & QStyle::State_Enabled) {
                    const bool enabled = model()->flags(index) & Qt::ItemIsEnabled;
                    option.state.setFlag(QStyle::State_Enabled, enabled);
                    option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
                }
                if (focus && index == current)
                    option.state |= QStyle::State_HasFocus;
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
                itemDelegateForIndex(index)->paint(&painter, option, index);
            }
            painter.fillRect(area.left(), y + height, area.width(), 1, gridInk);
        }
        for (int c = left; c <= right; ++c) {
            const int column = columns->logicalIndex(c);
            if (!columns->isSectionHidden(column))
                painter.fillRect(columnViewportPosition(column) + columnWidth(column) - 1, area.top(), 1, area.height(),
                                 gridInk);
        }
    }
}

void NotebookView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    m_firstInserted = start;
    QTableView::rowsInserted(parent, start, end);
}

// Rows inserted in sight: only the rows from the first one inserted down
// to the last are painted again (below the last row there is nothing to
// paint). Anything else (rows removed, the table emptied or started again,
// rows reaching past the bottom, where the table is about to scroll) is
// laid out whole, as Qt's table does it.
void NotebookView::rowCountChangedBy(int oldCount, int newCount)
{
    const int first = std::exchange(m_firstInserted, -1);
    const bool inSight = first >= 0 && newCount > oldCount && verticalScrollBar()->value() == 0
                         && rowViewportPosition(newCount - 1) + rowHeight(newCount - 1) <= viewport()->height();
    if (!inSight) {
        rowCountChanged(oldCount, newCount);
        return;
    }
    // Every row in sight before and after, unscrolled: the scroll bars'
    // ranges stay nothing and the headers keep their room, so nothing is
    // laid out again.
    const int bottom = rowViewportPosition(newCount - 1) + rowHeight(newCount - 1);
    const int top = rowViewportPosition(first);
    viewport()->update(rowsBand(top, bottom));
    QWidget *numbers = verticalHeader()->viewport();
    numbers->update(0, top, numbers->width(), bottom - top);
}

// Rows from |top| to |bottom| in the viewport, as wide as the columns
// and their grid lines: a row taken is selected as it is inserted, and the
// two bands (the row left, the row taken) then make one, which the table
// paints in one pass, each grid line drawn once.
QRect NotebookView::rowsBand(int top, int bottom) const
{
    const int right = std::min(viewport()->width(), horizontalHeader()->length() - horizontalOffset());
    return {0, top, right, bottom - top};
}

QRegion NotebookView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection)
        if (range.isValid())
            region += rowsBand(rowViewportPosition(range.top()),
                               rowViewportPosition(range.bottom()) + rowHeight(range.bottom()));
    return region;
}

NotebookHeader::NotebookHeader(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);  // a row's number selects the row, as in any table
}

QSize NotebookHeader::sizeHint() const
{
    if (orientation() == Qt::Vertical) {
        int digits = 3;
        for (int rows = count(); rows >= 1000; rows /= 10)
            ++digits;
        return {fontMetrics().horizontalAdvance(u'8') * digits + 12, defaultSectionSize()};
    }
    if (m_measured.count != count() || m_measured.style != style() || m_measured.font != font())
        m_measured = {QHeaderView::sizeHint(), font(), style(), count()};
    return m_measured.hint;
}

void NotebookHeader::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &c : std::exchange(m_modelWatch, {}))
        disconnect(c);
    forgetLooks();
    QHeaderView::setModel(model);
    if (!model)
        return;
    const auto from = [this](const QModelIndex &, int first) { forgetLooks(first - 1); };
    const auto all = [this] { forgetLooks(); };
    m_modelWatch = {
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this] {
                    m_measured.count = -1;
                    forgetLooks();
                }),
        connect(model, &QAbstractItemModel::rowsInserted, this, from),
        connect(model, &QAbstractItemModel::rowsRemoved, this, from),
        connect(model, &QAbstractItemModel::rowsMoved, this, all),
        connect(model, &QAbstractItemModel::modelReset, this, all),
        connect(model, &QAbstractItemModel::layoutChanged, this, all),
    };
}

void NotebookHeader::forgetLooks(int from) const
{
    if (from <= 0)
        m_lookOf.clear();
    else if (size_t(from) < m_lookOf.size())
        m_lookOf.resize(size_t(from));
}

namespace {

// The mouse over a heading or holding it down changes its look.
bool movesTheMouse(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool NotebookHeader::event(QEvent *event)
{
    if (movesTheMouse(event))
        forgetLooks();
    return QHeaderView::event(event);
}

bool NotebookHeader::viewportEvent(QEvent *event)
{
    if (movesTheMouse(event))
        forgetLooks();
    return QHeaderView::viewportEvent(event);
}

// The window's state, the palette, the font, the style, the language.
void NotebookHeader::changeEvent(QEvent *event)
{
    forgetLooks();
    QHeaderView::changeEvent(event);
}

void NotebookHeader::currentChanged(const QModelIndex &current, const QModelIndex &old)
{
    if (highlightSections())
        QHeaderView::currentChanged(current, old);
}

// A row's heading shows whether the rows beside it are selected.
void NotebookHeader::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    for (const QItemSelection &ranges : {selected, deselected})
        for (const QItemSelectionRange &range : ranges) {
            const int first = orientation() == Qt::Vertical ? range.top() : range.left();
            const int last = orientation() == Qt::Vertical ? range.bottom() : range.right();
            for (int i = std::max(first - 1, 0); i <= last + 1 && size_t(i) < m_lookOf.size(); ++i)
                m_lookOf[size_t(i)] = -1;
        }
    if (highlightSections())
        QHeaderView::selectionChanged(selected, deselected);
}

bool NotebookHeader::Look::sameAs(const Look &other) const
{
    return text == other.text && size == other.size && ratio == other.ratio && state == other.state
           && position == other.position && selectedPosition == other.selectedPosition
           && sortIndicator == other.sortIndicator && alignment == other.alignment && palette == other.palette
           && font == other.font;
}

void NotebookHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const qreal ratio = painter->device()->devicePixelRatio();
    if (size_t(logicalIndex) < m_lookOf.size() && m_lookOf[size_t(logicalIndex)] >= 0 && !highlightSections()) {
        const Look &kept = m_looks[size_t(m_lookOf[size_t(logicalIndex)])];
        if (kept.size == rect.size() && kept.ratio == ratio && kept.font == painter->font()) {
            painter->drawPixmap(rect.topLeft(), kept.drawn);
            return;
        }
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    if (!option.icon.isNull()) {  // none in a notebook; an icon's look is not kept
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    Look wanted{option.text,
                rect.size(),
                ratio,
                int(option.state),
                int(option.position),
                int(option.selectedPosition),
                int(option.sortIndicator),
                int(option.textAlignment),
                option.palette.cacheKey(),
                painter->font(),
                {}};
    auto look = std::find_if(m_looks.begin(), m_looks.end(), [&](const Look &l) { return l.sameAs(wanted); });
    if (look == m_looks.end()) {
        if (m_looks.size() >= 64) {
            m_looks.erase(m_looks.begin());
            forgetLooks();
        }
        wanted.drawn = QPixmap(rect.size() * wanted.ratio);
        wanted.drawn.setDevicePixelRatio(wanted.ratio);
        wanted.drawn.fill(Qt::transparent);
        QPainter on(&wanted.drawn);
        on.setFont(painter->font());
        QHeaderView::paintSection(&on, QRect(QPoint(), rect.size()), logicalIndex);
        on.end();
        m_looks.push_back(std::move(wanted));
        look = m_looks.end() - 1;
    }
    painter->drawPixmap(rect.topLeft(), look->drawn);
    if (orientation() == Qt::Vertical) {
        if (m_lookOf.size() <= size_t(logicalIndex))
            m_lookOf.resize(size_t(logicalIndex) + 1, -1);
        m_lookOf[size_t(logicalIndex)] = int(look - m_looks.begin());
    }
}

void NotebookCellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    const QStaticText &text = laidOut(index.data(Qt::DisplayRole).toString(), option.font);
    const int margin = option.widget ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1 : 3;
    const QSizeF size = text.size();
    // The table paints its cells one after the other with the same ink and
    // type: a pen or font set again would be prepared again for nothing.
    const QColor &ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (painter->pen().color() != ink || painter->pen().style() != Qt::SolidLine || painter->pen().widthF() != 1)
        painter->setPen(ink);
    if (painter->font() != option.font)
        painter->setFont(option.font);
    painter->drawStaticText(QPointF(option.rect.right() - margin - size.width(),
                                    option.rect.top() + (option.rect.height() - size.height()) / 2),
                            text);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QWidget *w = option.widget;
        (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, w);
    }
}

const QStaticText &NotebookCellPainter::laidOut(const QString &text, const QFont &font) const
{
    if (font != m_font) {  // the zoom or the language changed the type
        m_texts.clear();
        m_font = font;
    }
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        it = m_texts.insert(text, laid);
    }
    return *it;
}
