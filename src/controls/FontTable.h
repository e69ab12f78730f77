#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The forms name Windows fonts. At start-up each is mapped onto an installed
// font with the same metrics where one exists ("Arial" onto Liberation
// Sans); "MS Sans Serif", a narrow bitmap face, is drawn with Liberation
// Sans slightly condensed, so captions keep fitting the boxes the forms give.
namespace FontTable {

void installSubstitutes();
// Sets the face on |font| as the forms name it, with the width that face needs.
void setFace(QFont &font, const QString &family);

}  // namespace FontTable

// A font given as the forms give it: face, height in pixels (negative as in
// the forms), and style words among Bold, Italic, Underline.
QFont formFont(const QString &family, int height, const QString &style = QString());
