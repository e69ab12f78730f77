#include "ComplexWidgets.h"

#include "Node.h"

#include "ParamMarkup.h"
#include "TPageControl.h"
#include "TParamLabel.h"

#include <QDialog>
#include <QStackedWidget>
#include <QTabBar>

namespace Nodes {

namespace {

// The main window.
class Frame : public Group
{
public:
    explicit Frame(QWidget *window) : Group(window, QAccessible::Window) {}

protected:
    QString ownName() const override
    {
        const QString title = widget()->windowTitle();
        return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    }
};

// A dialog is only ever shown modal: it says so.
class Dialog : public Group
{
public:
    explicit Dialog(QDialog *dialog) : Group(dialog, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = Group::state();
        s.modal = widget()->isModal() || widget()->testAttribute(Qt::WA_ShowModal);
        return s;
    }

protected:
    QString ownName() const override { return widget()->windowTitle(); }
};

// The row of tabs of a page control: the one tab list a reader meets, with
// a tab for each page. It is the tab row that takes the focus, so a reader
// follows the focus into this list and onto the tab of the page shown.
class PageTabList : public Group
{
public:
    explicit PageTabList(QTabBar *tabs) : Group(tabs, QAccessible::PageTabList) {}
};

// One page of a page control, met as its tab with the page's controls inside.
// The tab is on the screen whenever its row is, whether its page is shown or
// not; the page's controls are met only while the page is shown, so that a
// reader never meets, or remembers, a control it could not see.
class PageTab : public Group
{
public:
    explicit PageTab(QWidget *page) : Group(page, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = Group::state();
        const QTabBar *row = pages() ? pages()->tabBar() : nullptr;
        s.invisible = !row || !row->isVisible();
        s.offscreen = false;
        s.selectable = true;
        s.selected = isShown();
        s.focusable = true;
        s.focused = isShown() && row && row->hasFocus();
        return s;
    }
    QRect rect() const override
    {
        const TPageControl *control = pages();
        if (!control || !control->tabBar()->isVisible())
            return QRect();
        const QTabBar *row = control->tabBar();
        const QRect tab = row->tabRect(control->indexOf(widget()));
        return QRect(row->mapToGlobal(tab.topLeft()), tab.size());
    }

    int childCount() const override { return isShown() ? Group::childCount() : 0; }
    QAccessibleInterface *child(int index) const override { return isShown() ? Group::child(index) : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return isShown() ? Group::indexOfChild(child) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override { return isShown() ? Group::childAt(x, y) : nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // Chosen through the bus as by a click on its tab: the page control
    // tells its handler.
    void doAction(const QString &action) override
    {
        TPageControl *control = pages();
        QWidget *modal = QApplication::activeModalWidget();
        if (action != pressAction() || !control || !control->isVisible() || (modal && modal != control->window()))
            return;
        const int index = control->indexOf(widget());
        afterAnswer(control, [index](TPageControl *c) { c->tabBar()->setCurrentIndex(index); });
    }

protected:
    QString ownName() const override
    {
        return pages() ? withoutMnemonic(pages()->tabText(pages()->indexOf(widget()))) : QString();
    }

private:
    TPageControl *pages() const
    {
        QWidget *stack = widget()->parentWidget();
        return stack ? qobject_cast<TPageControl *>(stack->parentWidget()) : nullptr;
    }
    bool isShown() const { return pages() && pages()->currentWidget() == widget(); }
};

// The framed text panels: their words line by line, as the panel sets them.
class TextPanel : public TextNode
{
public:
    explicit TextPanel(TParamLabel *panel) : TextNode(panel, QAccessible::StaticText) {}
    QString fullText() const override
    {
        QStringList lines;
        for (const ParamMarkup::Line &line : panel()->layout().lines)
            lines.append(line.text());
        return lines.join(QLatin1Char('\n'));
    }
    QRect localCharacterRect(int offset) const override
    {
        const QRect area = panel()->textRect();
        for (const ParamMarkup::Line &line : panel()->layout().lines) {
            for (const ParamMarkup::Fragment &fragment : line.fragments) {
                if (offset < fragment.text.size()) {
                    const QFontMetricsF metrics(fragment.font);
                    const qreal x = area.left() + fragment.x + metrics.horizontalAdvance(fragment.text.left(offset));
                    const qreal w = qMax<qreal>(1, metrics.horizontalAdvance(fragment.text.at(offset)));
                    return QRectF(x, area.top() + line.top, w, line.height).toAlignedRect();
                }
                offset -= int(fragment.text.size());
            }
            if (offset == 0)  // the line's end
                return QRect(area.left() + lineEnd(line), area.top() + line.top, 1, qMax(1, line.height));
            --offset;
        }
        return QRect();
    }

private:
    TParamLabel *panel() const { return static_cast<TParamLabel *>(widget()); }
    static int lineEnd(const ParamMarkup::Line &line)
    {
        return line.fragments.isEmpty() ? 0 : int(line.fragments.last().x + line.fragments.last().width);
    }
};

}  // namespace

QAccessibleInterface *newFrame(QWidget *window) { return new Frame(window); }

QAccessibleInterface *newDialog(QDialog *dialog) { return new Dialog(dialog); }

QAccessibleInterface *newPageTabList(QTabBar *tabs) { return new PageTabList(tabs); }

QAccessibleInterface *newPageTab(QWidget *page) { return new PageTab(page); }

QAccessibleInterface *newTextPanel(TParamLabel *panel) { return new TextPanel(panel); }

bool isPage(const QWidget *widget)
{
    const QWidget *stack = widget->parentWidget();
    return qobject_cast<const QStackedWidget *>(stack) && qobject_cast<const TPageControl *>(stack->parentWidget());
}

}  // namespace Nodes
