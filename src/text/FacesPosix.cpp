#include "FontTable.h"

#include <QStringList>

// Linux and the BSDs have none of the Windows faces the forms name: each is
// drawn with the Liberation face of the same metrics.
namespace FontTable {

namespace {
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
// Liberation Sans runs about 8% wider than the bitmap face at these sizes.
constexpr int kMsSansSerifStretch = 92;
}  // namespace

void installSubstitutes()
{
    const QString sans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(kMsSansSerif, sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void setFace(QFont &font, const QString &family)
{
    font.setFamilies({family});
    font.setStretch(family == kMsSansSerif ? kMsSansSerifStretch : int(QFont::Unstretched));
}

}  // namespace FontTable
