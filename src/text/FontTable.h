#pragma once

#include <QFont>
#include <QString>

// The fonts as the forms name them, in one place. The forms name Windows
// fonts; at start-up each is mapped onto an installed font with the same
// metrics where one exists ("Arial" onto Liberation Sans); "MS Sans Serif",
// a narrow bitmap face, is drawn with Liberation Sans slightly condensed, so
// captions keep fitting the boxes the forms give. On Windows the faces are
// Windows' own, "MS Sans Serif" drawn by its outline twin (FacesWindows.cpp).
namespace FontTable {

void installSubstitutes();
// Sets the face on |font| as the forms name it, with the width that face needs.
void setFace(QFont &font, const QString &family);
// Style words as the forms write them: any of Bold, Italic, Underline, in any
// case and order; a word left out turns its attribute off.
void setStyle(QFont &font, const QString &words);
QString styleWords(const QFont &font);
// The font of every control whose form names none.
QFont defaultFont();

}  // namespace FontTable

// A font given as the forms give it: face, height in pixels (negative as in
// the forms), and style words among Bold, Italic, Underline.
QFont formFont(const QString &family, int height, const QString &style = QString());
