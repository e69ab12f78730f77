/*
 * Keeps a control's own colour, font and alignment and applies them to the underlying QWidget
 * through its palette, font and geometry. A client-aligned control filters its parent's events, so
 * that each resize of the parent leads back to followParent(). The free function arrangeControls()
 * works on a finished tree instead: it shifts children inside a panel's border and restacks
 * siblings, graphic controls below windowed ones.
 */
#include "TControl.h"

#include "FontTable.h"
#include "TPanel.h"

#include <QEvent>

TControl::TControl(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind) {}

void TControl::setColor(const TColor &color)
{
    m_color = color;
    if (color.isNone())
        return;  // keep the parent's colour
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color.resolve());
    pal.setColor(QPalette::Base, color.resolve());
    setPalette(pal);
    update();
}

void TControl::setFontName(const QString &name)
{
    FontTable::setFace(m_ownFont, name);
    setFont(m_ownFont);
}

void TControl::setFontHeight(int height)
{
    // The sign is dropped: -11 and 11 both give 11 pixels.
    m_ownFont.setPixelSize(qAbs(height));
    setFont(m_ownFont);
}

QString TControl::fontStyle() const
{
    QStringList words;
    if (font().bold())
        words << QStringLiteral("Bold");
    if (font().italic())
        words << QStringLiteral("Italic");
    if (font().underline())
        words << QStringLiteral("Underline");
    return words.join(QLatin1Char(' '));
}

void TControl::setFontStyle(const QString &style)
{
    // Each word is looked for anywhere in the text, so "Bold Italic" also clears the underline and
    // an empty text clears all three.
    m_ownFont.setBold(style.contains(QLatin1String("bold"), Qt::CaseInsensitive));
    m_ownFont.setItalic(style.contains(QLatin1String("italic"), Qt::CaseInsensitive));
    m_ownFont.setUnderline(style.contains(QLatin1String("underline"), Qt::CaseInsensitive));
    setFont(m_ownFont);
}

void TControl::setFontColor(const TColor &color)
{
    m_fontColor = color;
    QPalette pal = palette();
    const QColor c = color.resolve();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    setPalette(pal);
}

void TControl::setAlign(TAlign align)
{
    m_align = align;
    if (parentWidget()) {
        // Leaving alClient must stop the filter, or the parent's resizes would still pass through
        // here.
        parentWidget()->removeEventFilter(this);
        if (align == alClient)
            parentWidget()->installEventFilter(this);
    }
    followParent();
}

void TControl::followParent()
{
    if (m_align != alClient || !parentWidget())
        return;
    setGeometry(parentWidget()->contentsRect());
}

bool TControl::eventFilter(QObject *watched, QEvent *event)
{
    // The parent already has its new size when this event arrives, and the event still goes on to
    // it.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

static bool isGraphicControl(const QWidget *w)
{
    const auto *control = qobject_cast<const TControl *>(w);
    return control && control->isGraphic();
}

void arrangeControls(QWidget *root)
{
    QList<QWidget *> graphic;
    QList<QWidget *> windowed;
    for (QObject *child : root->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        (isGraphicControl(w) ? graphic : windowed).append(w);
    }
    if (auto *panel = qobject_cast<TPanel *>(root); panel && panel->borderWidth() > 0) {
        const QPoint inside(panel->borderWidth(), panel->borderWidth());
        // Client-aligned controls are left out, as followParent() places them. With a border of 2,
        // a child at 10,5 moves to 12,7; a second call would move it again.
        for (QWidget *w : graphic + windowed)
            if (auto *c = qobject_cast<TControl *>(w); !c || c->align() == TControl::alNone)
                w->move(w->pos() + inside);
    }
    for (QWidget *w : graphic)
        w->raise();
    // Raised after the graphic ones, in list order, so they end on top with their own order kept.
    for (QWidget *w : windowed) {
        w->raise();
        arrangeControls(w);
    }
}
