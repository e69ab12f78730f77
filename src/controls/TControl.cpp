#include "TControl.h"

#include "FontTable.h"

#include <QAccessible>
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
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void TControl::announceValueChange()
{
    if (!QAccessible::isActive())  // no reader listens: nothing to build
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
    if (!iface)
        return;
    QAccessibleValueChangeEvent event(this, iface->text(QAccessible::Value));
    QAccessible::updateAccessibility(&event);
}

void TControl::announceTextChange(const QString &before)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    if (!text)
        return;
    QAccessibleTextUpdateEvent event(this, 0, before, text->text(0, text->characterCount()));
    QAccessible::updateAccessibility(&event);
}
