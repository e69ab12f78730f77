#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// The small markup of the framed text panels, read and laid out apart from
// any painting: the text is cut into words, each carrying the font and colour
// in effect where it stands, then the words are set into lines for a given
// width.
//
// Tags, in upper or lower case: B, I, U switch bold, italic, underline on and
// off; BR ends the line; P align="left|center" sets the alignment of the line
// it stands in and of the following ones, and </P> ends the line; FONT face,
// color (#RRGGBB) and size (points) change the current font, and </FONT>
// brings face, size and colour back to the panel's own font.
namespace ParamMarkup {

struct Token
{
    enum Kind { Word, LineBreak, ParagraphEnd, Align };
    Kind kind = Word;
    QString text;  // Word: up to and including the next space, or up to the next tag
    QFont font;    // in effect where the token stands
    QColor color;
    Qt::Alignment align = Qt::AlignLeft;  // Align
};

// Cuts |markup| into tokens, starting in |base| and |baseColor|.
QList<Token> parse(const QString &markup, const QFont &base, const QColor &baseColor);

// The words of |markup| in order, without tags: a line end (BR, </P>)
// becomes a new line, as a reader of the panel meets it.
QString plainText(const QString &markup);

// A FONT size in points as a pixel height at 96 dots per inch, the scale the
// forms' own pixel heights are given in (10 points are 13 pixels).
int pointsToPixels(int points);

struct Fragment
{
    QString text;
    QFont font;
    QColor color;
    qreal x = 0;       // from the left of the text area, alignment applied
    qreal width = 0;   // advance, trailing spaces included
    int baseline = 0;  // from the top of the text area
};

struct Line
{
    QList<Fragment> fragments;
    Qt::Alignment align = Qt::AlignLeft;
    int top = 0;
    int height = 0;
    QString text() const;
};

struct Layout
{
    QList<Line> lines;
    int height() const { return lines.isEmpty() ? 0 : lines.last().top + lines.last().height; }
};

// Sets |tokens| into lines |width| pixels wide. A word that would pass the
// right edge (its trailing spaces aside) begins a new line, unless it is the
// first on its line; a centred line is centred without its trailing spaces.
Layout layOut(const QList<Token> &tokens, int width);
inline Layout layOut(const QString &markup, const QFont &base, const QColor &baseColor, int width)
{
    return layOut(parse(markup, base, baseColor), width);
}

}  // namespace ParamMarkup
