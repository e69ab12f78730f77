#include "TPageControl.h"

#include "PixelGrid.h"
#include "TBevelPainter.h"
#include "TColor.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

// Places the tab row and the pages: the pages fill the control less a small
// margin, below one row of tabs; no frame is drawn round them.
class TPageControl::PageStyle : public QProxyStyle
{
public:
    PageStyle() : QProxyStyle(QApplication::style()->name()) {}

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        const QRect r = option->rect;
        switch (element) {
        case SE_TabWidgetTabBar: {
            const auto *tabs = qobject_cast<const QTabWidget *>(widget);
            const int w = tabs ? qMin(tabs->tabBar()->sizeHint().width(), r.width() - 2 * Margin) : r.width();
            return QRect(r.left() + Margin, r.top() + 2, w, TabRowHeight - 4);
        }
        case SE_TabWidgetTabPane:
        case SE_TabWidgetTabContents:
            return r.adjusted(Margin, TabRowHeight, -Margin, -Margin);
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameTabWidget)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

namespace {

// Tabs drawn as flat buttons: the chosen one pressed in, the others flat
// with their caption, a thin separator between them.
class FlatTabBar : public QTabBar
{
public:
    explicit FlatTabBar(QWidget *parent) : QTabBar(parent)
    {
        setDrawBase(false);
        setExpanding(false);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // A screen reader follows the focus onto the tab of the page shown, not
    // only into the row: told once the row's own focus has been told.
    void focusInEvent(QFocusEvent *event) override
    {
        QTabBar::focusInEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex());
            QAccessible::updateAccessibility(&focus);
        });
    }

    // The wheel does not turn the pages: on the last one it would reach
    // "Quitter" and end the program. The event goes on to the page beneath.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    QSize tabSizeHint(int index) const override
    {
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, tabText(index));
        return QSize(text.width() + 16, TPageControl::TabRowHeight - 4);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor lit = clBtnHighlight.resolve(palette());
        const QColor shadow = clBtnShadow.resolve(palette());
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i).adjusted(0, 0, -3, 0);
            const bool chosen = i == currentIndex();
            if (chosen)
                paintBevel(p, r, BevelCut::Lowered, lit, shadow);
            if (i + 1 < count()) {
                // Two lines side by side, against the next tab's edge on the
                // device pixels too (the chosen tab's edge lies right after
                // them): what the scale leaves over goes to the face before.
                const PixelGrid grid(p);
                QRect line = grid.toDevice(QRect(r.right() + 2, r.top() + 2, 1, r.height() - 4));
                line.moveRight(grid.toDevice(QRect(r.right() + 4, r.top(), 3, 1)).left() - 1 - line.width());
                grid.fillDevice(p, line, shadow);
                grid.fillDevice(p, line.translated(line.width(), 0), lit);
            }
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r.translated(chosen ? 1 : 0, chosen ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                       tabText(i));
            if (chosen && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = r.adjusted(3, 3, -3, -3);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
            }
        }
    }
};

}  // namespace

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent), m_style(new PageStyle)
{
    setTabBar(new FlatTabBar(this));
    setStyle(m_style);
    setDocumentMode(false);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::pageShown);
}

TPageControl::~TPageControl()
{
    setStyle(nullptr);
    delete m_style;
}

void TPageControl::setActivePageIndex(int index)
{
    m_byCode = true;
    setCurrentIndex(index);
    m_byCode = false;
}

void TPageControl::pageShown(int index)
{
    announceSelection(m_shown);
    announceSelection(index);
    // The page left is hidden, but its tab stays on the screen.
    if (QWidget *left = widget(m_shown); left && QAccessible::isActive()) {
        QAccessibleEvent stillShown(left, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&stillShown);
    }
    m_shown = index;
    if (!m_byCode)
        emit Change(this);
}

// A screen reader hears each page as a tab of the row: the page left and
// the page shown change their selected state, and what the reader meets
// inside them (only the page shown has controls to meet).
void TPageControl::announceSelection(int index)
{
    QWidget *page = widget(index);
    if (!page || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(page, changed);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent reorder(page, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}
