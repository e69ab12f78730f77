#include "FontTable.h"

#include <QStringList>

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

void setStyle(QFont &font, const QString &words)
{
    font.setBold(words.contains(QLatin1String("bold"), Qt::CaseInsensitive));
    font.setItalic(words.contains(QLatin1String("italic"), Qt::CaseInsensitive));
    font.setUnderline(words.contains(QLatin1String("underline"), Qt::CaseInsensitive));
}

QString styleWords(const QFont &font)
{
    QStringList words;
    if (font.bold())
        words << QStringLiteral("Bold");
    if (font.italic())
        words << QStringLiteral("Italic");
    if (font.underline())
        words << QStringLiteral("Underline");
    return words.join(QLatin1Char(' '));
}

QFont defaultFont() { return formFont(kMsSansSerif, -11); }

}  // namespace FontTable

QFont formFont(const QString &family, int height, const QString &style)
{
    QFont f;
    FontTable::setFace(f, family);
    f.setPixelSize(qAbs(height));
    FontTable::setStyle(f, style);
    return f;
}
