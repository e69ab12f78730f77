#include "TVrStrEdit.h"

#include "TColor.h"
#include "TControl.h"

TVrStrEdit::TVrStrEdit(QWidget *parent) : QLineEdit(parent)
{
    setFont(formFont(QStringLiteral("MS Sans Serif"), -11));
    QPalette pal = palette();
    for (auto role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, clBlack.resolve());
    for (auto role : {QPalette::Text, QPalette::WindowText})
        pal.setColor(role, clLime.resolve());
    pal.setColor(QPalette::Disabled, QPalette::Base, clBlack.resolve());
    setPalette(pal);
    setTextMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setTextAlignment(m_alignment);
    // The sunken frame and the black face cover the box: a new text repaints
    // the box alone, not the page beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVrStrEdit::setTextAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    setAlignment(toQtAlignment(alignment) | Qt::AlignVCenter);
}
