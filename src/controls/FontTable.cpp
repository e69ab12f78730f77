/*
 * Maps the forms' Windows font names to Liberation faces through Qt's substitution table and
 * builds fonts from form settings. setFace() holds the one width correction, which formFont() gets
 * by calling it.
 */
#include "FontTable.h"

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
    // The stretch is set for other faces too, so a font switched away from MS Sans Serif does not
    // stay condensed.
    font.setStretch(family == kMsSansSerif ? kMsSansSerifStretch : int(QFont::Unstretched));
}

}  // namespace FontTable

QFont formFont(const QString &family, int height, const QString &style)
{
    QFont f;
    FontTable::setFace(f, family);
    // Qt accepts only positive pixel sizes, so a form height of -11 becomes 11.
    f.setPixelSize(qAbs(height));
    f.setBold(style.contains(QLatin1String("bold"), Qt::CaseInsensitive));
    f.setItalic(style.contains(QLatin1String("italic"), Qt::CaseInsensitive));
    f.setUnderline(style.contains(QLatin1String("underline"), Qt::CaseInsensitive));
    return f;
}
