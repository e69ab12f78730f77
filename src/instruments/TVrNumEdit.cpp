/*
 * Clamps a number to the current bounds and shows it as left-aligned decimal text.
 */
#include "TVrNumEdit.h"

TVrNumEdit::TVrNumEdit(QWidget *parent) : TVrStrEdit(parent) { setTextAlignment(taLeftJustify); }

void TVrNumEdit::setValue(int value)
{
    m_value = qBound(m_min, value, m_max);
    const QString shown = QString::number(m_value);
    if (text() != shown)
        setText(shown);
}
