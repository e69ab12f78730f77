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
    side->setMinimumWidth(cells.horizontalAdvance(QStringLiteral("888")) + 12);  // up to row 999 in sight
    // Every column in sight beside the graph or the buttons.
    m_everyColumnWidth =
        top->length() + side->minimumWidth() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 4;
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

void NotebookCellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    const QStaticText &text = laidOut(index.data(Qt::DisplayRole).toString(), option.font);
    const int margin = option.widget ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1 : 3;
    const QSizeF size = text.size();
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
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
