/*
 * Builds fonts from a face, height and style words, and turns a font's style back into words,
 * leaving the face to the platform's setFace.
 */
#include "FontTable.h"

#include <QStringList>

namespace FontTable {

void setStyle(QFont &font, const QString &words)
{
    // Found as substrings, so separators do not matter: "bolditalic" sets both.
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

QFont defaultFont() { return formFont(QStringLiteral("MS Sans Serif"), -11); }

}  // namespace FontTable

QFont formFont(const QString &family, int height, const QString &style)
{
    QFont f;
    FontTable::setFace(f, family);
    // The sign is dropped because Qt rejects pixel sizes of zero or less: -11 gives 11.
    f.setPixelSize(qAbs(height));
    FontTable::setStyle(f, style);
    return f;
}
