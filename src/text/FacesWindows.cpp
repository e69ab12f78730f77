#include "FontTable.h"

#include <QStringList>

// Windows has the faces the forms name. Arial, Times New Roman and Courier
// New are used as they are. "MS Sans Serif" is a bitmap face there, drawn
// at a few fixed sizes and never scaled with the display: the outline face
// Windows made to its measure, Microsoft Sans Serif, draws it instead at its
// own width, as Windows' own dialogs do.
namespace FontTable {

void installSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
}

void setFace(QFont &font, const QString &family)
{
    font.setFamilies({family});
    font.setStretch(QFont::Unstretched);
    // A bitmap face does not count as found: the substitute is taken.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::ForceOutline));
}

}  // namespace FontTable
