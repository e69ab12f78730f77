#include "TVrStrEdit.h"

#include "FontTable.h"
#include "TColor.h"

TVrStrEdit::TVrStrEdit(QWidget *parent) : QLineEdit(parent)
{
    setFont(FontTable::defaultFont());
    QPalette pal = palette();
    for (auto role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, clBlack.resolve());
    for (auto role : {QPalette::Text, QPalette::WindowText})
        pal.setColor(role, clLime.resolve());
    pal.setColor(QPalette::Disabled, QPalette::Base, clBlack.resolve());
    setPalette(pal);
    setTextMargins(0, 0, 0, 0);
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
