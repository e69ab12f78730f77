#include "ParamMarkup.h"

#include "FontTable.h"

#include <QFontMetricsF>
#include <QRegularExpression>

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

Tag readTag(const QString &inside)
{
    static const QRegularExpression head(QStringLiteral(R"re(^\s*(/?)\s*([A-Za-z]+))re"));
    static const QRegularExpression attr(
        QStringLiteral(R"re(([A-Za-z-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"']+)))re"));
    Tag tag;
    const auto h = head.match(inside);
    if (!h.hasMatch())
        return tag;
    tag.closing = !h.capturedView(1).isEmpty();
    tag.name = h.captured(2).toUpper();
    auto it = attr.globalMatch(inside, h.capturedEnd());
    while (it.hasNext()) {
        const auto m = it.next();
        QString value = m.captured(2);
        if (value.isNull())
            value = m.captured(3);
        if (value.isNull())
            value = m.captured(4);
        tag.attributes.append({m.captured(1), value});
    }
    return tag;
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
        static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        const QString color = tag.attribute(QStringLiteral("color")).trimmed();
        if (rgb.match(color).hasMatch())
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
        if (auto token = applyTag(readTag(all.mid(open + 1, close - open - 1).toString()), style))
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
