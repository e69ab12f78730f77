#include "TVrStrEdit.h"

#include "FontTable.h"
#include "TBevelPainter.h"
#include "TColor.h"

#include <QFocusEvent>
#include <QPainter>

TVrStrEdit::TVrStrEdit(QWidget *parent) : QLineEdit(parent)
{
    // The box stands for a narrow bitmap face: lime on black with no shades
    // between, whose thin strokes would otherwise blend to a dull green.
    QFont face = FontTable::defaultFont();
    face.setStyleStrategy(QFont::NoAntialias);
    setFont(face);
    QPalette pal = palette();
    for (auto role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, clBlack.resolve());
    for (auto role : {QPalette::Text, QPalette::WindowText})
        pal.setColor(role, clLime.resolve());
    pal.setColor(QPalette::Disabled, QPalette::Base, clBlack.resolve());
    setPalette(pal);
    // The box paints its own sunken edge (paintEvent); the text keeps to
    // the inside of it, where the style's frame used to put it.
    setFrame(false);
    setTextMargins(EdgeWidth, EdgeWidth, EdgeWidth, EdgeWidth);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setTextAlignment(taCenter);
    // The sunken frame and the black face cover the box: a new text repaints
    // the box alone, not the page beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TVrStrEdit::TAlignment TVrStrEdit::textAlignment() const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return taCenter;
    return horizontal & Qt::AlignRight ? taRightJustify : taLeftJustify;
}

void TVrStrEdit::setTextAlignment(TAlignment alignment) { setAlignment(toQtAlignment(alignment) | Qt::AlignVCenter); }

// The style draws a line edit's frame with lines one device pixel thin and
// fills the face from two logical pixels in, so at twice the pixels a ring
// of whatever lay beneath stayed between them. The edge painted here with
// fills covers those two logical pixels whole at every scale; the face and
// the text, drawn first by the line edit, stay inside it.
void TVrStrEdit::paintEvent(QPaintEvent *event)
{
    fitFaceToGrid();
    QLineEdit::paintEvent(event);
    QPainter p(this);
    paintBevelRings(p, rect(), sunkenEdge(palette()));
}

// The bitmap face's look holds on one device pixel per form pixel only: on
// any other grid (a display scale or a zoom) the same outline drawn without
// shades comes out with strokes one device pixel thin and stepped edges,
// thinner and rougher than the captions beside it. There the digits are
// drawn smooth, lime shading to black, as the captions are.
void TVrStrEdit::fitFaceToGrid()
{
    const QFont::StyleStrategy wanted =
        qFuzzyCompare(devicePixelRatioF(), 1.0) ? QFont::NoAntialias : QFont::PreferDefault;
    if (font().styleStrategy() == wanted)
        return;
    QFont face = font();
    face.setStyleStrategy(wanted);
    setFont(face);
}

// Reached with Tab, a box keeps its text unselected, the cursor at its end:
// a screen reader then says the value once, as the box's, and not a second
// time as a selection. Selecting and copying stay a key away.
void TVrStrEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    end(false);
}
