#include "CaptionFit.h"

#include "TBitBtn.h"
#include "TCaptionedText.h"
#include "TControl.h"
#include "TShape.h"
#include "TVrShadowButton.h"
#include "TVrWebLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>

namespace CaptionFit {

namespace {

// The controls whose room a caption must leave alone.
bool holdsRoom(const QWidget *w)
{
    for (const char *kind : {"TLabel", "TStaticText", "TParamLabel", "TVrWebLabel", "TVrShadowButton", "TBitBtn",
                             "TVrStrEdit", "TVrTrackBar", "TVrCounter", "TVrAngularMeter"})
        if (w->inherits(kind))
            return true;
    return false;
}

// The page |w| lies on: pages are the children of the page control's stack.
const QWidget *pageOf(const QWidget *w, const QWidget *form)
{
    while (w->parentWidget() && w->parentWidget() != form && !qobject_cast<QStackedWidget *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

QRect placeIn(const QWidget *w, const QRect &local, const QWidget *form)
{
    return local.translated(w->parentWidget()->mapTo(form, QPoint(0, 0)));
}

// Where the form puts a caption, before it grew to its text.
QRect formGeometry(const QWidget *w)
{
    if (auto *text = qobject_cast<const TCaptionedText *>(w))
        return text->formGeometry();
    return w->geometry();
}

bool fitsItsButton(const QWidget *w)
{
    if (auto *shadow = qobject_cast<const TVrShadowButton *>(w))
        return shadow->sizeHint().width() <= shadow->width();
    if (auto *button = qobject_cast<const TBitBtn *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(button->text()) + glyph <= room.width();
    }
    return true;
}

// A control where it lies on the form and the page it lies on, measured
// once: the caption being fitted is the only one that moves.
struct Placed
{
    QWidget *widget;
    QRect place;
    const QWidget *page;
};

Placed placed(QWidget *w, const QWidget *form) { return {w, placeIn(w, w->geometry(), form), pageOf(w, form)}; }

// Whether |caption| now leaves its parent or one of the |frames| drawn
// around it, or covers one of |neighbours|.
bool crowded(const QWidget *caption, const QList<QRect> &neighbours, const QList<QRect> &frames, const QWidget *form)
{
    if (!fitsItsButton(caption))
        return true;
    // A page's own panel follows the window's size, not yet known here.
    auto *frame = qobject_cast<const TControl *>(caption->parentWidget());
    const bool sized = frame && frame->align() == TControl::alNone;
    if (sized && !frame->rect().contains(caption->geometry()))
        return true;
    const QRect place = placeIn(caption, caption->geometry(), form);
    for (const QRect &frame : frames)
        if (!frame.contains(place))
            return true;
    for (const QRect &n : neighbours)
        if (place.intersects(n))
            return true;
    return false;
}

void fit(Placed &caption, const QList<Placed> &controls, const QList<Placed> &shapes, const QWidget *form)
{
    QWidget *w = caption.widget;
    // Its neighbours: what lies on its page and apart from it at the form's size.
    const QRect given = placeIn(w, formGeometry(w), form);
    QList<QRect> neighbours;
    for (const Placed &c : controls)
        if (c.page == caption.page && c.widget != w && !given.intersects(c.place) && !c.widget->isAncestorOf(w)
            && !w->isAncestorOf(c.widget))
            neighbours << c.place;
    // The frames drawn around it (a dotted box around a caption).
    QList<QRect> frames;
    for (const Placed &shape : shapes)
        if (shape.page == caption.page && shape.place.contains(given))
            frames << shape.place;
    if (!crowded(w, neighbours, frames, form))
        return;
    const int size = QFontInfo(w->font()).pixelSize();
    const int smallest = qMax(1, qRound(size * MinimumScale));
    for (int px = size - 1; px >= smallest && crowded(w, neighbours, frames, form); --px) {
        QFont smaller = w->font();
        smaller.setPixelSize(px);
        w->setFont(smaller);  // the caption measures itself again
    }
    caption.place = placeIn(w, w->geometry(), form);
}

bool isCaption(const QWidget *w)
{
    return qobject_cast<const TCaptionedText *>(w) || qobject_cast<const TVrShadowButton *>(w)
           || qobject_cast<const TBitBtn *>(w);
}

QList<Placed> roomHolders(const QWidget *form)
{
    QList<Placed> controls;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (holdsRoom(w))
            controls << placed(w, form);
    return controls;
}

QList<Placed> shapesOf(const QWidget *form)
{
    QList<Placed> shapes;
    for (TShape *shape : form->findChildren<TShape *>())
        shapes << placed(shape, form);
    return shapes;
}

}  // namespace

void fitCaptions(QWidget *form)
{
    // A link keeps its fonts (drawn and hovered alike): it widens to its text.
    for (TVrWebLabel *link : form->findChildren<TVrWebLabel *>())
        if (link->sizeHint().width() > link->width())
            link->resize(link->sizeHint().width(), link->height());
    QList<Placed> controls = roomHolders(form);
    const QList<Placed> shapes = shapesOf(form);
    for (Placed &c : controls)
        if (isCaption(c.widget))
            fit(c, controls, shapes, form);
}

void fitCaption(QWidget *caption, QWidget *form)
{
    Placed c = placed(caption, form);
    fit(c, roomHolders(form), shapesOf(form), form);
}

}  // namespace CaptionFit
