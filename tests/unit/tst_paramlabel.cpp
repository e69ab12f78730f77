/*
 * Checks how a small tag markup is laid out and painted. Most tests pass a markup string, a font,
 * a colour and a width to layOut and compare the resulting lines of fragments with expected
 * strings, through helpers that turn a line or a fragment into short text. The later tests go
 * through a TParamLabel instead, changing its font, size and lines and reading layout() back. One
 * of them also grabs the painted label and searches its pixels. Layout coordinates start inside
 * the bevels, so pixel checks add the bevel width.
 */
#include "ParamMarkup.h"
#include "TPanel.h"
#include "TParamLabel.h"
#include "WidgetKit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

using namespace ParamMarkup;

namespace {

// The presentation page's introduction and the decoder page's objectives,
// as the forms give them.
const QString introduction = QStringLiteral(
    "<P align=\"center\"><FONT face=\"Arial\" size=\"11\" color=\"#0000A0\"><B><U>Un convertisseur </U></B>"
    "<B><U>Analogique-Numérique</U></B></FONT></P><BR><BR>"
    "<P align=\"left\">L'objectif du logiciel est de comprendre le principe de fonctionnement d'un type de "
    "convertisseur analogique-numérique appelé convertisseur  Flash ou encore parallèle.<BR>"
    "Les composants dans cette simulation sont supposés parfaits.<BR><BR>"
    "Ce programme est avant tout une initiation au C.A.N. pour le programme de M.P.I. - option de seconde. </P>");
// The FONT opened in the first string is closed in the last, so the strings form one markup text
// and must stay in this order.
const QStringList objectives = {
    QStringLiteral("<FONT face=\"Arial\" size=\"10\"><B><U>Objectif:</U></B><BR>"),
    QStringLiteral("Déterminer la table de vérité du circuit logique de décodage.<BR><BR>"),
    QStringLiteral("<I>Remarque:</I> le circuit comporte 7 entrées et non 4.</FONT>"),
};

// The heights are negative, as forms store them. The tests read such a height back as a pixel
// size: -20 gives 20.
QFont arial13() { return formFont(QStringLiteral("Arial"), -13); }
QFont sansSerif11() { return formFont(QStringLiteral("MS Sans Serif"), -11); }

// Trailing spaces are kept in the texts, and an empty line gives an empty string, so the expected
// lists must show both.
QStringList lineTexts(const Layout &layout)
{
    QStringList texts;
    for (const Line &line : layout.lines)
        texts << line.text();
    return texts;
}

// "text|B face=Arial px=15 color=#0000a0": the text and what differs from
// the panel's own font and colour.
QString describe(const Fragment &f, const QFont &base, const QColor &baseColor)
{
    // The parts come in a fixed order: flags, face, px, color. A fragment that looks just like the
    // base gives its text and a bare bar, as in "n|".
    QStringList parts;
    // The letters follow the order B, I, U whatever the order of the tags, so bold and underlined
    // is "BU".
    const QString flags =
        QString(f.font.bold() ? "B" : "") + (f.font.italic() ? "I" : "") + (f.font.underline() ? "U" : "");
    if (!flags.isEmpty())
        parts << flags;
    if (f.font.families() != base.families())
        parts << QStringLiteral("face=") + f.font.families().join(QLatin1Char(','));
    if (f.font.pixelSize() != base.pixelSize())
        parts << QStringLiteral("px=%1").arg(f.font.pixelSize());
    if (f.color != baseColor)
        parts << QStringLiteral("color=") + f.color.name();
    return f.text + QLatin1Char('|') + parts.join(QLatin1Char(' '));
}

// Where the ink of a line ends: its trailing spaces leave none.
qreal inkRight(const Line &line)
{
    // Later fragments overwrite the result, which relies on fragments running from left to right.
    // A line without ink gives 0.
    qreal right = 0;
    for (const Fragment &f : line.fragments) {
        // A fragment made of spaces alone becomes empty here and is skipped, so the end of the
        // word before it stands.
        const QString ink = QString(f.text).remove(QRegularExpression(QStringLiteral(" +$")));
        if (!ink.isEmpty())
            right = f.x + QFontMetricsF(f.font).horizontalAdvance(ink);
    }
    return right;
}

int heightOf(const QFont &font)
{
    // Leading is left out, because the line height test expects each line to start where the one
    // above ends.
    const QFontMetrics fm(font);
    return fm.ascent() + fm.descent();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The values of a row must follow the order of its
// addColumn calls, and QFETCH finds them by column name.
class TestParamLabel : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("fitting");  // the width is this text's advance; empty: wide
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("wraps at the right edge, a trailing space may pass it")
            << "un deux trois"
            << "un deux" << QStringList{"un deux ", "trois"};
        // The middle word is wider than the whole line, so it overflows on a line of its own and
        // "fin" starts the next one.
        QTest::newRow("a long word begins a new line and stays whole")
            << "un anticonstitutionnellement fin"
            << "un anti" << QStringList{"un ", "anticonstitutionnellement ", "fin"};
        // clang-format off
        QTest::newRow("spaces are kept") << "convertisseur  Flash" << "" << QStringList{"convertisseur  Flash"};
        QTest::newRow("BR ends the line") << "un<BR>deux" << "" << QStringList{"un", "deux"};
        QTest::newRow("two BR after text leave one empty line")
            << "un<BR><BR>deux" << "" << QStringList{"un", "", "deux"};
        QTest::newRow("BR at the start leaves an empty line") << "<BR>un" << "" << QStringList{"", "un"};
        QTest::newRow("a last BR adds no line") << "un<BR>" << "" << QStringList{"un"};
        // The closing P ends "titre". Each BR then meets a line with nothing on it and ends it as
        // an empty one, giving two before "texte".
        QTest::newRow("closing P ends the line, two BR leave two empty lines")
            << "<P align=\"center\">titre</P><BR><BR>texte" << ""
            << QStringList{"titre", "", "", "texte"};
        // The BR has already ended "un", so the closing P finds no open line to end. Compare the
        // row above, where a BR in that position does add a line.
        QTest::newRow("closing P after a line end adds no line")
            << "un<BR></P>deux" << "" << QStringList{"un", "deux"};
        QTest::newRow("lower-case tags") << "un<br><br>deux</p>trois" << ""
                                         << QStringList{"un", "", "deux", "trois"};
        // clang-format on
    }

    void lines()
    {
        QFETCH(QString, markup);
        QFETCH(QString, fitting);
        QFETCH(QStringList, expected);
        // Rounded up because the width is whole pixels: rounded down, it could be narrower than
        // the text meant to fit. The rows without a fitting text get 1000 pixels, so that only
        // tags break their lines.
        const int width = fitting.isEmpty() ? 1000 : qCeil(QFontMetricsF(arial13()).horizontalAdvance(fitting));
        QCOMPARE(lineTexts(layOut(markup, arial13(), Qt::black, width)), expected);
    }

    void styles_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("B, I, U on and off")
            << "<B>g </B><I>i </I><U>s </U>n" << QStringList{"g |B", "i |I", "s |U", "n|"};
        QTest::newRow("upper and lower case")
            << "<b>g </B><i>i </I><u>s </u>n" << QStringList{"g |B", "i |I", "s |U", "n|"};
        // clang-format off
        QTest::newRow("styles combine") << "<B><U>Objectif:</U></B> suite"
                                        << QStringList{"Objectif:|BU", " |", "suite|"};
        // A change of style splits a word into two fragments, even with no space between them.
        QTest::newRow("a word ends at a tag") << "Ob<B>jectif</B>" << QStringList{"Ob|", "jectif|B"};
        // 11 points at 96 dots per inch are 11 * 96 / 72 = 14.67, rounded to 15 pixels. The face
        // is listed because the base font of this test is not Arial.
        QTest::newRow("FONT face, size in points, colour")
            << "<FONT face=\"Arial\" size=\"11\" color=\"#0000A0\">Titre</FONT>"
            << QStringList{"Titre|face=Arial px=15 color=#0000a0"};
        QTest::newRow("10 points are 13 pixels") << "<font size=\"10\">a</font>" << QStringList{"a|px=13"};
        // The inner FONT sets a colour alone, so "a " keeps the face and size of the outer one.
        // The first closing tag then drops both levels, and "b" is back to the base although the
        // outer FONT is still open.
        QTest::newRow("closing FONT returns to the panel's font, not the enclosing FONT")
            << "<FONT face=\"Arial\" size=\"11\"><FONT color=\"#FF0000\">a </FONT>b</FONT>"
            << QStringList{"a |face=Arial px=15 color=#ff0000", "b|"};
        QTest::newRow("closing FONT keeps bold")
            << "<B><FONT face=\"Arial\" color=\"#0000A0\">a </FONT>b</B>"
            << QStringList{"a |B face=Arial color=#0000a0", "b|B"};
        // clang-format on
    }

    void styles()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, expected);
        // The fragments of all lines go into one list, so this test does not check where lines
        // break.
        QStringList seen;
        for (const Line &line : layOut(markup, sansSerif11(), Qt::black, 1000).lines)
            for (const Fragment &f : line.fragments)
                seen << describe(f, sansSerif11(), Qt::black);
        QCOMPARE(seen, expected);
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("expected");  // one letter a line: Centred or Left

        // clang-format off
        QTest::newRow("left by default") << "texte" << "L";
        QTest::newRow("P center then left")
            << "<P align=\"center\">Titre</P><P align=\"left\">texte</P>" << "CL";
        QTest::newRow("the alignment holds for following lines")
            << "<p ALIGN=\"CENTER\">un<BR>deux<BR>trois" << "CCC";
        // The tag comes after "avant", yet the whole line is centred, the word before the tag
        // included.
        QTest::newRow("P aligns the line it stands in") << "avant <P align=\"center\">après" << "C";
        QTest::newRow("a trailing space does not push a centred line")
            << "<P align=\"center\">Un convertisseur </P>" << "C";
        // clang-format on
    }

    void alignment()
    {
        QFETCH(QString, markup);
        QFETCH(QString, expected);
        const int width = 300;
        const Layout layout = layOut(markup, arial13(), Qt::black, width);
        // A mismatch leaves the function here, so the loop below cannot index past the last line.
        QCOMPARE(layout.lines.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const Line &line = layout.lines.at(i);
            // first() needs at least one fragment, so the rows of this test must not produce empty
            // lines.
            const qreal left = line.fragments.first().x;
            const qreal right = width - inkRight(line);
            // One pixel of difference is allowed for rounding: 101 free pixels split into 50 and
            // 51.
            if (expected.at(i) == QLatin1Char('C'))
                QVERIFY2(qAbs(left - right) <= 1,
                         qPrintable(QStringLiteral("line %1: %2 | %3").arg(i).arg(left).arg(right)));
            else
                QCOMPARE(left, 0.0);
        }
    }

    // Each line is as tall as its tallest font, an empty line as the font in
    // effect, and the words of a line share one baseline.
    void lineHeights()
    {
        // Only the pixel size changes, as with a FONT tag that gives a size and no face. 11 points
        // are 15 pixels.
        const QFont title = [] {
            QFont f = arial13();
            f.setPixelSize(15);
            return f;
        }();
        // The first BR ends the title and the second leaves the empty line. FONT is closed before
        // both, so the empty line has the height of the panel's font, not the title's.
        const Layout layout = layOut(QStringLiteral("<FONT size=\"11\">Titre</FONT><BR><BR>texte<BR>"
                                                    "<FONT size=\"11\">grand </FONT>petit"),
                                     arial13(), Qt::black, 1000);
        QCOMPARE(lineTexts(layout), (QStringList{"Titre", "", "texte", "grand petit"}));
        QList<int> tops, heights;
        for (const Line &line : layout.lines) {
            tops << line.top;
            heights << line.height;
        }
        const int big = heightOf(title);
        const int small = heightOf(arial13());
        QVERIFY(big > small);
        QCOMPARE(heights, (QList<int>{big, small, small, big}));
        // Each top is the sum of the heights above it. With big 17 and small 15 the tops would be
        // 0, 17, 32 and 47.
        QCOMPARE(tops, (QList<int>{0, big, big + small, big + 2 * small}));
        const Line &mixed = layout.lines.at(3);
        // The taller font sets the baseline, and the smaller word is lowered to it rather than
        // aligned at the top.
        QCOMPARE(mixed.fragments.at(0).baseline, mixed.top + QFontMetrics(title).ascent());
        QCOMPARE(mixed.fragments.at(1).baseline, mixed.fragments.at(0).baseline);
        // The width of "grand " includes its trailing space, so the next word starts right after
        // that space.
        QCOMPARE(mixed.fragments.at(1).x, mixed.fragments.at(0).width);
    }

    // The presentation page's introduction: a larger centred title, two empty
    // lines, then a left-aligned paragraph wrapped within the panel.
    void presentationIntroduction()
    {
        // The panel is 627 by 143, and two bevels of one pixel on each side take 4 from both: 623
        // by 139 remain for the text.
        const int width = 627 - 4;
        const Layout layout = layOut(introduction, arial13(), Qt::black, width);
        const QStringList texts = lineTexts(layout);
        // Stops the test before the fixed indexes below if the text did not wrap into enough
        // lines.
        QVERIFY(texts.size() > 6);
        QCOMPARE(texts.at(0), QStringLiteral("Un convertisseur Analogique-Numérique"));
        for (const Fragment &f : layout.lines.at(0).fragments)
            QCOMPARE(describe(f, arial13(), Qt::black), f.text + QStringLiteral("|BU px=15 color=#0000a0"));
        QCOMPARE(texts.mid(1, 2), (QStringList{"", ""}));
        QVERIFY(texts.at(3).startsWith(QStringLiteral("L'objectif du logiciel")));
        QCOMPARE(layout.lines.at(3).fragments.first().x, 0.0);
        QCOMPARE(layout.lines.at(3).align, Qt::AlignLeft);
        // A fragment is one word with its trailing space. Nothing follows the bar, so the title's
        // font and colour have ended.
        QCOMPARE(describe(layout.lines.at(3).fragments.first(), arial13(), Qt::black), QStringLiteral("L'objectif |"));
        // The lines are joined first because a wrap may fall at this double space, which then
        // stays at the end of its line.
        QVERIFY(texts.join(QString()).contains(QStringLiteral("convertisseur  Flash")));

        // BR tags stand on both sides of this sentence, so it has to be a line by itself. If it is
        // not found, indexOf gives -1 and the next check fails.
        const qsizetype rule =
            texts.indexOf(QStringLiteral("Les composants dans cette simulation sont supposés parfaits."));
        QVERIFY(rule > 3);
        QVERIFY(texts.at(rule - 1).endsWith(QStringLiteral("parallèle.")));
        QCOMPARE(texts.at(rule + 1), QString());
        QVERIFY(texts.at(rule + 2).startsWith(QStringLiteral("Ce programme")));
        // The ink is measured, not the full advance, since a trailing space may pass the edge.
        for (const Line &line : layout.lines)
            QVERIFY(inkRight(line) <= width);
        QVERIFY(layout.height() <= 143 - 4);
    }

    // The text follows the panel: a narrower panel wraps more, a new font is
    // measured again, new lines replace the old.
    void layoutFollowsThePanel()
    {
        TParamLabel label;
        label.setFont(arial13());
        label.resize(400, 60);
        // The strings are joined without a line break, so the space ending the first one is what
        // separates "deux" from "trois".
        label.setLines({QStringLiteral("un deux "), QStringLiteral("trois quatre")});
        QCOMPARE(lineTexts(label.layout()), QStringList{"un deux trois quatre"});
        // No events are processed between a change and the call of layout(), so the layout must be
        // up to date as soon as it is asked for.
        label.resize(60, 60);
        QVERIFY(label.layout().lines.size() > 1);
        label.setFont(formFont(QStringLiteral("Arial"), -20));
        QCOMPARE(label.layout().lines.first().fragments.first().font.pixelSize(), 20);
        label.setLines({QStringLiteral("cinq")});
        QCOMPARE(lineTexts(label.layout()), QStringList{"cinq"});
    }

    // A real panel as on the presentation page: bevels, then the underline of
    // the title drawn as far from the left bevel as from the right one, and
    // the paragraph starting against the left bevel.
    void paintedTitleIsCentred()
    {
        TPanel page;
        page.setColor(clInfoBk);
        page.resize(700, 200);
        // The label is declared after its parent, so it is destroyed first and the page does not
        // try to delete it. It gets no colour of its own, and a check below expects the page's
        // colour inside it.
        TParamLabel label(&page);
        label.setGeometry(10, 10, 627, 143);
        label.setFont(arial13());
        label.setFontColor(clWindowText);
        label.setBevelOuter(TPanel::bvLowered);
        label.setBevelInner(TPanel::bvRaised);
        label.setLines({introduction});
        // grab() paints the label without showing it. The coordinates below count one image pixel
        // for each widget pixel.
        const QImage picture = label.grab().toImage();
        TestKit::saveScreenshot(&label, QStringLiteral("paramlabel-presentation"));

        // The lowered outer bevel is dark at the top left and light at the bottom right, and the
        // raised inner one is light at the top left. Row 140 is the last one inside both bevels,
        // so it shows the background.
        QCOMPARE(picture.pixel(0, 0), clBtnShadow.resolve().rgb());
        QCOMPARE(picture.pixel(1, 1), clBtnHighlight.resolve().rgb());
        QCOMPARE(picture.pixel(626, 142), clBtnHighlight.resolve().rgb());
        QCOMPARE(picture.pixel(5, 140), clInfoBk.resolve().rgb());

        // The underline: the longest run of the title's colour in the title line.
        const QRgb titleColor = qRgb(0, 0, 0xA0);
        // The 2 is the width of both bevels, as the layout counts from inside them.
        const int titleBottom = label.layout().lines.at(0).height + 2;
        int bestLength = 0, bestStart = 0;
        for (int y = 2; y < titleBottom; ++y) {
            for (int x = 0; x < picture.width();) {
                int run = 0;
                while (x + run < picture.width() && picture.pixel(x + run, y) == titleColor)
                    ++run;
                if (run > bestLength) {
                    bestLength = run;
                    bestStart = x;
                }
                // Skips the run and the pixel that ended it, which is known to have another
                // colour. With no run this moves on by one pixel.
                x += run + 1;
            }
        }
        // Strokes of letters give short runs, so one this long has to be the underline, carried on
        // across the words and the tags between them.
        QVERIFY2(bestLength > 200, "no underline under the title");
        const int leftGap = bestStart;
        // For example, an underline of 271 pixels starting at 178 leaves 627 - 449 = 178 on the
        // right.
        const int rightGap = picture.width() - (bestStart + bestLength);
        QVERIFY2(qAbs(leftGap - rightGap) <= 2, qPrintable(QStringLiteral("%1 | %2").arg(leftGap).arg(rightGap)));

        // The first paragraph line has ink within a few pixels of the left bevel.
        const Line &paragraph = label.layout().lines.at(3);
        // Starts at the picture's width, meaning no ink found. The inner loop stops at firstInk,
        // so a hit ends its row and later rows look only further left.
        int firstInk = picture.width();
        for (int y = paragraph.top + 2; y < paragraph.top + 2 + paragraph.height; ++y)
            for (int x = 2; x < firstInk; ++x)
                if (picture.pixel(x, y) != clInfoBk.resolve().rgb())
                    firstInk = x;
        // The bevels take columns 0 and 1, which leaves the first letter a small gap of its own.
        QVERIFY2(firstInk <= 4, qPrintable(QString::number(firstInk)));
    }

    // A text too long for its panel: with ShrinkToFit it is set smaller, in
    // proportion (the heading stays larger), until it fits; without, it
    // keeps its size and runs past the bottom. A text that fits keeps its
    // size either way.
    void shrinkToFit_data()
    {
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("too long, shrinking") << true << 60 << true;
        QTest::newRow("too long, not shrinking") << false << 60 << false;
        // Shrinking is on but not needed here, so the option alone must not change the size.
        QTest::newRow("fits, shrinking") << true << 200 << false;
    }

    void shrinkToFit()
    {
        QFETCH(bool, shrink);
        QFETCH(int, height);
        QFETCH(bool, smaller);
        TParamLabel label;
        label.setFont(arial13());
        label.setBevelOuter(TPanel::bvRaised);
        label.setShrinkToFit(shrink);
        label.resize(353, height);
        // The BR breaks the line in the layout, while the newline divides the text into the two
        // Lines counted at the end.
        label.setText(QStringLiteral("<FONT size=\"11\"><B>Objective:</B></FONT><BR>\n")
                      + QStringLiteral("Find the truth table of the decoding logic circuit. ").repeated(4));
        const Layout &layout = label.layout();
        const int heading = layout.lines.first().fragments.first().font.pixelSize();
        const int text = layout.lines.last().fragments.first().font.pixelSize();
        // 13 is the pixel size of the label's own font, so anything below it means the text was
        // shrunk.
        QCOMPARE(text < 13, smaller);
        QVERIFY(heading > text);
        // The row at height 60 without shrinking must overflow. This proves that the text really
        // is too long there, so the shrinking row has something to do.
        QCOMPARE(layout.height() <= label.textRect().height(), shrink || height == 200);
        QVERIFY(text >= TParamLabel::MinimumPixelSize);
        QCOMPARE(label.lines().size(), 2);  // one of the Lines a line of the Text
    }

    // The decoder page's objectives in a panel of that page's size and font:
    // every line fits inside the bevels.
    void decoderObjectivesFit()
    {
        TPanel page;
        page.setColor(clInfoBk);
        page.resize(400, 120);
        TParamLabel label(&page);
        label.setGeometry(10, 10, 353, 77);
        label.setBevelOuter(TPanel::bvRaised);
        label.setBevelInner(TPanel::bvLowered);
        // The label's font is not set, and the description below holds only if that font is
        // neither Arial nor 13 pixels high: both must come from the FONT tag, which spans the
        // three strings.
        label.setLines(objectives);
        TestKit::saveScreenshot(&label, QStringLiteral("paramlabel-decodeur"));

        const Layout &layout = label.layout();
        const QStringList texts = lineTexts(layout);
        QCOMPARE(texts.first(), QStringLiteral("Objectif:"));
        QCOMPARE(describe(layout.lines.first().fragments.first(), label.font(), label.textColor()),
                 QStringLiteral("Objectif:|BU face=Arial px=13"));
        // The empty line comes from the two BR at the end of the second string.
        QVERIFY(texts.contains(QString()));
        QVERIFY(texts.last().endsWith(QStringLiteral("7 entrées et non 4.")));
        QVERIFY(texts.join(QString()).contains(QStringLiteral("Remarque: le circuit")));
        // The heading was found at its full 13 pixels above, so the text has to fit without being
        // set smaller.
        QVERIFY2(layout.height() <= label.textRect().height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(layout.height()).arg(label.textRect().height())));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it for the slots
// to be found.
VELTRANO_WIDGET_TEST_MAIN(TestParamLabel)
#include "tst_paramlabel.moc"
