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

// Whether |caption| now leaves its parent or one of the |frames| drawn
// around it, or covers one of |neighbours|.
bool crowded(const QWidget *caption, const QList<const QWidget *> &neighbours, const QList<QRect> &frames,
             const QWidget *form)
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
    for (const QWidget *n : neighbours)
        if (place.intersects(placeIn(n, n->geometry(), form)))
            return true;
    return false;
}

void fit(QWidget *caption, const QList<QWidget *> &controls, const QWidget *form)
{
    // Its neighbours: what lies on its page and apart from it at the form's size.
    const QRect given = placeIn(caption, formGeometry(caption), form);
    const QWidget *page = pageOf(caption, form);
    QList<const QWidget *> neighbours;
    for (const QWidget *w : controls)
        if (w != caption && !w->isAncestorOf(caption) && !caption->isAncestorOf(w) && pageOf(w, form) == page
            && !given.intersects(placeIn(w, w->geometry(), form)))
            neighbours << w;
    // The frames drawn around it (a dotted box around a caption).
    QList<QRect> frames;
    for (const TShape *shape : form->findChildren<TShape *>())
        if (pageOf(shape, form) == page && placeIn(shape, shape->geometry(), form).contains(given))
            frames << placeIn(shape, shape->geometry(), form);
    const int size = QFontInfo(caption->font()).pixelSize();
    const int smallest = qMax(1, qRound(size * MinimumScale));
    for (int px = size - 1; px >= smallest && crowded(caption, neighbours, frames, form); --px) {
        QFont smaller = caption->font();
        smaller.setPixelSize(px);
        caption->setFont(smaller);  // the caption measures itself again
    }
}

bool isCaption(const QWidget *w)
{
    return qobject_cast<const TCaptionedText *>(w) || qobject_cast<const TVrShadowButton *>(w)
           || qobject_cast<const TBitBtn *>(w);
}

QList<QWidget *> roomHolders(const QWidget *form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (holdsRoom(w))
            controls << w;
    return controls;
}

}  // namespace

void fitCaptions(QWidget *form)
{
    // A link keeps its fonts (drawn and hovered alike): it widens to its text.
    for (TVrWebLabel *link : form->findChildren<TVrWebLabel *>())
        if (link->sizeHint().width() > link->width())
            link->resize(link->sizeHint().width(), link->height());
    const QList<QWidget *> controls = roomHolders(form);
    for (QWidget *w : controls)
        if (isCaption(w))
            fit(w, controls, form);
}

void fitCaption(QWidget *caption, QWidget *form) { fit(caption, roomHolders(form), form); }

}  // namespace CaptionFit
