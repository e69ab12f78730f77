#include "ParamMarkup.h"

#include "FontTable.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ParamMarkup {

int pointsToPixels(int points) { return qRound(points * 96.0 / 72.0); }

namespace {

// The font and colour in effect at a point of the text: the panel's own,
// with what the tags seen so far have changed.
class Style
{
public:
    Style(const QFont &base, const QColor &baseColor)
        : m_base(base), m_baseColor(baseColor), m_bold(base.bold()), m_italic(base.italic()),
          m_underline(base.underline())
    {}

    QFont font() const
    {
        QFont f = m_base;
        if (!m_face.isEmpty())
            FontTable::setFace(f, m_face);
        if (m_pixels > 0)
            f.setPixelSize(m_pixels);
        f.setBold(m_bold);
        f.setItalic(m_italic);
        f.setUnderline(m_underline);
        return f;
    }
    QColor color() const { return m_color.isValid() ? m_color : m_baseColor; }

    void setBold(bool on) { m_bold = on; }
    void setItalic(bool on) { m_italic = on; }
    void setUnderline(bool on) { m_underline = on; }
    void setFace(const QString &face) { m_face = face; }
    void setPixels(int pixels) { m_pixels = pixels; }
    void setColor(const QColor &color) { m_color = color; }
    // Closing FONT: back to the panel's own face, size and colour, whatever
    // FONT tags were opened before; bold, italic and underline stay.
    void resetFont()
    {
        m_face.clear();
        m_pixels = 0;
        m_color = QColor();
    }

private:
    QFont m_base;
    QColor m_baseColor;
    QString m_face;
    int m_pixels = 0;
    QColor m_color;
    bool m_bold;
    bool m_italic;
    bool m_underline;
};

struct Tag
{
    QString name;  // upper case
    bool closing = false;
    QString attribute(const QString &key) const
    {
        for (const auto &[k, v] : attributes)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return v;
        return QString();
    }
    QList<std::pair<QString, QString>> attributes;
};

// The tags are read by hand: a regular expression engine costs the whole
// program a library's worth of memory for these few panels. Blanks are the
// ASCII ones; names and attribute names are ASCII letters (and hyphens).
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isNameChar(QChar c) { return isLetter(c) || c == u'-'; }

qsizetype skipBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// One attribute at |at|: a name, '=', and a value in double quotes, in
// single quotes or bare up to a blank or a quote. Returns where it ends, or
// -1 when there is none there.
qsizetype readAttribute(QStringView text, qsizetype at, Tag &tag)
{
    qsizetype end = at;
    while (end < text.size() && isNameChar(text[end]))
        ++end;
    const QStringView name = text.mid(at, end - at);
    end = skipBlanks(text, end);
    if (name.isEmpty() || end >= text.size() || text[end] != u'=')
        return -1;
    end = skipBlanks(text, end + 1);
    if (end >= text.size())
        return -1;
    const QChar quote = text[end];
    if (quote == u'"' || quote == u'\'') {
        const qsizetype closing = text.indexOf(quote, end + 1);
        if (closing < 0)
            return -1;
        tag.attributes.append({name.toString(), text.mid(end + 1, closing - end - 1).toString()});
        return closing + 1;
    }
    qsizetype valueEnd = end;
    while (valueEnd < text.size() && !isBlank(text[valueEnd]) && text[valueEnd] != u'"' && text[valueEnd] != u'\'')
        ++valueEnd;
    if (valueEnd == end)
        return -1;
    tag.attributes.append({name.toString(), text.mid(end, valueEnd - end).toString()});
    return valueEnd;
}

// What lies between '<' and '>': blanks, an optional '/', blanks, the name
// in letters, then any attributes among whatever else follows.
Tag readTag(QStringView inside)
{
    Tag tag;
    qsizetype at = skipBlanks(inside, 0);
    if (at < inside.size() && inside[at] == u'/') {
        tag.closing = true;
        at = skipBlanks(inside, at + 1);
    }
    const qsizetype nameStart = at;
    while (at < inside.size() && isLetter(inside[at]))
        ++at;
    if (at == nameStart)
        return Tag();
    tag.name = inside.mid(nameStart, at - nameStart).toString().toUpper();
    while (at < inside.size()) {
        if (!isNameChar(inside[at])) {
            ++at;
            continue;
        }
        const qsizetype end = readAttribute(inside, at, tag);
        if (end >= 0) {
            at = end;
            continue;
        }
        while (at < inside.size() && isNameChar(inside[at]))  // no attribute starts inside this name
            ++at;
    }
    return tag;
}

// "#" and six hexadecimal digits.
bool isRgb(const QString &text)
{
    if (text.size() != 7 || text[0] != u'#')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

// Applies |tag| to |style|, or hands back the token it stands for.
std::optional<Token> applyTag(const Tag &tag, Style &style)
{
    const bool on = !tag.closing;
    if (tag.name == QLatin1String("B")) {
        style.setBold(on);
    } else if (tag.name == QLatin1String("I")) {
        style.setItalic(on);
    } else if (tag.name == QLatin1String("U")) {
        style.setUnderline(on);
    } else if (tag.name == QLatin1String("BR")) {
        return Token{Token::LineBreak, {}, style.font(), style.color()};
    } else if (tag.name == QLatin1String("P")) {
        if (tag.closing)
            return Token{Token::ParagraphEnd, {}, style.font(), style.color()};
        const QString align = tag.attribute(QStringLiteral("align"));
        if (align.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0)
            return Token{Token::Align, {}, style.font(), style.color(), Qt::AlignHCenter};
        if (align.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0)
            return Token{Token::Align, {}, style.font(), style.color(), Qt::AlignLeft};
    } else if (tag.name == QLatin1String("FONT")) {
        if (tag.closing) {
            style.resetFont();
            return std::nullopt;
        }
        const QString face = tag.attribute(QStringLiteral("face")).trimmed();
        if (!face.isEmpty())
            style.setFace(face);
        bool ok = false;
        const int points = tag.attribute(QStringLiteral("size")).trimmed().toInt(&ok);
        if (ok && points > 0)
            style.setPixels(pointsToPixels(points));
        const QString color = tag.attribute(QStringLiteral("color")).trimmed();
        if (isRgb(color))
            style.setColor(QColor(color));
    }
    return std::nullopt;
}

// Cuts plain text into words: each runs up to and including the next space.
void appendWords(QStringView text, const Style &style, QList<Token> &out)
{
    while (!text.isEmpty()) {
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        const qsizetype length = space < 0 ? text.size() : space + 1;
        out.append(Token{Token::Word, text.left(length).toString(), style.font(), style.color()});
        text = text.mid(length);
    }
}

QString withoutTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

}  // namespace

QString plainText(const QString &markup)
{
    QString text;
    for (const Token &token : parse(markup, QFont(), QColor())) {
        if (token.kind == Token::Word)
            text += token.text;
        else if (token.kind == Token::LineBreak || token.kind == Token::ParagraphEnd)
            text += QLatin1Char('\n');
    }
    return text;
}

QList<Token> parse(const QString &markup, const QFont &base, const QColor &baseColor)
{
    QList<Token> tokens;
    Style style(base, baseColor);
    const QStringView all(markup);
    qsizetype at = 0;
    while (at < all.size()) {
        const qsizetype open = all.indexOf(QLatin1Char('<'), at);
        const qsizetype close = open < 0 ? -1 : all.indexOf(QLatin1Char('>'), open);
        if (close < 0) {  // no more tags: a lone '<' is text
            appendWords(all.mid(at), style, tokens);
            break;
        }
        appendWords(all.mid(at, open - at), style, tokens);
        if (auto token = applyTag(readTag(all.mid(open + 1, close - open - 1)), style))
            tokens.append(*token);
        at = close + 1;
    }
    return tokens;
}

QString Line::text() const
{
    QString all;
    for (const Fragment &f : fragments)
        all += f.text;
    return all;
}

namespace {

class LineSetter
{
public:
    explicit LineSetter(int width) : m_width(width) {}

    void place(const Token &word)
    {
        const QFontMetricsF fm(word.font);
        const qreal visible = fm.horizontalAdvance(withoutTrailingSpaces(word.text));
        if (!m_line.fragments.isEmpty() && m_x + visible > m_width)
            finish(word.font);
        const qreal advance = fm.horizontalAdvance(word.text);
        m_line.fragments.append(Fragment{word.text, word.font, word.color, m_x, advance, 0});
        m_x += advance;
    }
    void setAlign(Qt::Alignment align) { m_align = align; }
    bool lineIsEmpty() const { return m_line.fragments.isEmpty(); }

    // Ends the current line; an empty one takes the height of |font|.
    void finish(const QFont &font)
    {
        m_line.align = m_align;
        m_line.top = m_top;
        int ascent = 0;
        int descent = 0;
        if (m_line.fragments.isEmpty()) {
            const QFontMetrics fm(font);
            ascent = fm.ascent();
            descent = fm.descent();
        }
        qreal right = 0;
        for (const Fragment &f : std::as_const(m_line.fragments)) {
            const QFontMetrics fm(f.font);
            ascent = std::max(ascent, fm.ascent());
            descent = std::max(descent, fm.descent());
            const QString visible = withoutTrailingSpaces(f.text);
            if (!visible.isEmpty())
                right = f.x + QFontMetricsF(f.font).horizontalAdvance(visible);
        }
        // Centred without its trailing spaces, as a reader sees the line.
        const qreal shift = (m_align & Qt::AlignHCenter) ? std::max(0.0, std::round((m_width - right) / 2)) : 0.0;
        for (Fragment &f : m_line.fragments) {
            f.x += shift;
            f.baseline = m_top + ascent;
        }
        m_line.height = ascent + descent;
        m_top += m_line.height;
        m_layout.lines.append(m_line);
        m_line = Line();
        m_x = 0;
    }

    Layout take() { return std::move(m_layout); }

private:
    int m_width;
    Layout m_layout;
    Line m_line;
    qreal m_x = 0;
    int m_top = 0;
    Qt::Alignment m_align = Qt::AlignLeft;
};

}  // namespace

Layout layOut(const QList<Token> &tokens, int width)
{
    LineSetter setter(width);
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Token::Word:
            setter.place(t);
            break;
        case Token::LineBreak:  // right after a line end, this leaves an empty line
            setter.finish(t.font);
            break;
        case Token::ParagraphEnd:
            if (!setter.lineIsEmpty())
                setter.finish(t.font);
            break;
        case Token::Align:
            setter.setAlign(t.align);
            break;
        }
    }
    if (!setter.lineIsEmpty())
        setter.finish(QFont());
    return setter.take();
}

}  // namespace ParamMarkup
