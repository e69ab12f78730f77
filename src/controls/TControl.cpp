/*
 * Passes a form's colour, font and alignment settings on to the widget's palette, font and
 * geometry, and reports changes to screen readers. The font setters collect their attributes in
 * one shared font and reapply it whole. A client-aligned control filters its parent's events to
 * follow its size.
 */
#include "TControl.h"

#include "FontTable.h"

#include <QAccessible>
#include <QEvent>

TControl::TControl(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind) {}

void TControl::setColor(const TColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    if (color.isNone())
        return;  // keep the parent's colour
    QPalette pal = palette();
    // faceColor() reads the Window role.
    pal.setColor(QPalette::Window, color.resolve());
    pal.setColor(QPalette::Base, color.resolve());
    setPalette(pal);
    update();
}

// Changing m_ownFont rather than font() keeps inherited attributes out of it, so those still
// follow the parent.
void TControl::setFontName(const QString &name)
{
    FontTable::setFace(m_ownFont, name);
    setFont(m_ownFont);
}

void TControl::setFontHeight(int height)
{
    // The sign is dropped: -13 and 13 both give 13 pixels, and fontHeight() reports -13.
    m_ownFont.setPixelSize(qAbs(height));
    setFont(m_ownFont);
}

QString TControl::fontStyle() const { return FontTable::styleWords(font()); }

void TControl::setFontStyle(const QString &style)
{
    FontTable::setStyle(m_ownFont, style);
    setFont(m_ownFont);
}

void TControl::setFontColor(const TColor &color)
{
    if (color == m_fontColor)
        return;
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
    if (align == m_align)
        return;
    m_align = align;
    if (parentWidget()) {
        // Removed first, so that leaving alClient stops the watching.
        parentWidget()->removeEventFilter(this);
        if (align == alClient)
            parentWidget()->installEventFilter(this);
    }
    // Fits the control now, without waiting for the parent's next resize.
    followParent();
}

void TControl::followParent()
{
    if (m_align != alClient || !parentWidget())
        return;
    // Stays inside the parent's margins: a 100 by 50 parent with margins of 2 gives 96 by 46 at
    // (2, 2).
    setGeometry(parentWidget()->contentsRect());
}

bool TControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    // The resize is only observed; the parent still receives it.
    return QWidget::eventFilter(watched, event);
}

// Call it once the new value is stored, because the value is read back through the accessible
// interface.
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
    // Reports the whole text as replaced from position 0, so the new text must already be in
    // place.
    QAccessibleTextUpdateEvent event(this, 0, before, text->text(0, text->characterCount()));
    QAccessible::updateAccessibility(&event);
}
