/*
 * Builds one TFicheCAN window, shows it, and compares its first page with expected positions,
 * captions, markup, fonts, colours and pixels. QtTest runs the private slots in the order they are
 * declared; a slot with a matching `_data` function runs once per row that function adds. The
 * window is shared by the whole run, so a test that changes its state, such as hovering over the
 * link, has to put it back. The mail catcher is emptied and registered again around each run, so a
 * click on the link ends up in a list instead of a mail program. Looks are judged on grabs of the
 * whole window, which include whatever overlaps a control.
 */
#include "Author.h"
#include "MailCatcher.h"
#include "TApplication.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrWebLabel.h"
#include "TestKit.h"
#include "UnitePrincipal.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QUrl>

// The presentation page as the program opens on it: its texts, its block
// diagram and the link that writes to the author.
class TestPresentation : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;
    // Stands in for the desktop's mail program. As a member it outlives each registration made in
    // init() and withdrawn in cleanup(), so the URL handler does not point at a dead object.
    MailCatcher catcher;

    // The search goes down the whole tree of children and needs both the name and the type to
    // match; otherwise it gives null. Asking for QWidget accepts any kind of control, which the
    // stacking and geometry checks use.
    template <class T> T *control(const char *name) { return form->findChild<T *>(QLatin1String(name)); }

    // What a person sees of |w|: its piece of the window.
    static QImage seen(QWidget *w)
    {
        // Grabbing |w| itself would paint only |w| and its children. Grabbing the window cropped
        // to |w|'s rectangle also brings in siblings stacked above it and the parent behind it,
        // which the colour and frame checks need.
        QWidget *top = w->window();
        return top->grab(QRect(w->mapTo(top, QPoint()), w->size())).toImage();
    }

    // Counts exact matches only: a pixel blended at the edge of a smoothed glyph has another
    // colour and adds nothing. Each comparison yields 0 or 1, which is added to the total.
    static int pixelsOf(const QImage &img, const QColor &colour)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == colour;
        return n;
    }

    static void pointerEnters(QWidget *w)
    {
        // The event is made by hand and the real pointer stays where it is. sendEvent delivers it
        // before returning, so the widget has already handled it when the caller takes its next
        // grab.
        const QPointF local(w->width() / 2.0, w->height() / 2.0);
        QEnterEvent enter(local, local, w->mapToGlobal(local));
        QApplication::sendEvent(w, &enter);
    }

    static void pointerLeaves(QWidget *w)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }

    // |inner|'s place in |outer|'s coordinates, wherever their parents are.
    static QRect placeIn(const QWidget *inner, const QWidget *outer)
    {
        // Both corners are mapped to the window they share and then subtracted, so neither widget
        // has to be an ancestor of the other, as mapTo alone would require. Both must be in the
        // same window for the difference to mean anything.
        return QRect(inner->mapTo(outer->window(), QPoint()) - outer->mapTo(outer->window(), QPoint()), inner->size());
    }

private slots:
    void initTestCase()
    {
        form = new TFicheCAN;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The grabs below show the page in front, so index 0 has to be the current one before any
        // of them is taken.
        QCOMPARE(form->PageControl1->currentIndex(), 0);
    }

    void cleanupTestCase() { delete form; }

    void init()
    {
        // Runs before every row as well as every plain test, so a URL recorded by one cannot be
        // counted in the next. The handler is found by the name "open", so renaming that slot in
        // MailCatcher would break the link test without a compile error.
        catcher.asked.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    }

    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    void controls_data()
    {
        // Each rectangle is relative to the parent named in its row. StaticText33, 34 and 36 are
        // rows of Panel6 although they lie over Panel8: 208,198 falls inside the box that starts
        // at 202,158 and is 371 by 245. textsLieOverTheConverter() depends on that parentage.
        TestKit::addPlacementRows({
            {"ParamLabel1", "TParamLabel", {74, 8, 627, 143}, "Panel6"},
            {"ParamLabel2", "TParamLabel", {452, 414, 255, 45}, "Panel6"},
            {"VrWebLabel1", "TVrWebLabel", {454, 462, 251, 21}, "Panel6"},
            {"Panel7", "TPanel", {68, 158, 131, 245}, "Panel6"},
            {"StaticText37", "TStaticText", {4, 6, 121, 17}, "Panel7"},
            {"Shape64", "TShape", {2, 86, 121, 27}, "Panel7"},
            {"Label35", "TLabel", {8, 90, 107, 16}, "Panel7"},
            {"Panel8", "TPanel", {202, 158, 371, 245}, "Panel6"},
            {"StaticText38", "TStaticText", {124, 4, 167, 20}, "Panel8"},
            {"Shape65", "TShape", {2, 26, 129, 205}, "Panel8"},
            {"Shape66", "TShape", {132, 26, 115, 205}, "Panel8"},
            {"Shape67", "TShape", {248, 26, 115, 205}, "Panel8"},
            {"Shape69", "TShape", {146, 82, 91, 49}, "Panel8"},
            {"Label36", "TLabel", {152, 88, 80, 16}, "Panel8"},
            {"Label37", "TLabel", {152, 106, 79, 16}, "Panel8"},
            {"StaticText33", "TStaticText", {208, 198, 124, 20}, "Panel6"},
            {"StaticText34", "TStaticText", {214, 250, 113, 20}, "Panel6"},
            {"StaticText36", "TStaticText", {472, 250, 77, 20}, "Panel6"},
            {"Panel9", "TPanel", {576, 158, 131, 245}, "Panel6"},
            {"StaticText39", "TStaticText", {4, 6, 113, 17}, "Panel9"},
            {"Shape70", "TShape", {12, 86, 97, 23}, "Panel9"},
            {"Label38", "TLabel", {18, 90, 79, 16}, "Panel9"},
        });
    }

    // Each control by its name, of its kind, on its parent, at its place;
    // a single-bordered box moves its contents inside its border.
    void controls()
    {
        QFETCH(TestKit::Placement, placement);
        TestKit::expectPlaced(form, placement);
    }

    void boxTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("underlined");
        // clang-format off
        QTest::newRow("input") << "StaticText37" << "ENTREE ANALOGIQUE" << true;
        // The caption opens with a double quote and closes with a single one; the comparison is
        // exact, so both marks must stay as they are.
        QTest::newRow("converter") << "StaticText38" << "C.A.N Parallèle ou \"FLASH'" << true;
        QTest::newRow("output") << "StaticText39" << "SORTIE NUMERIQUE" << true;
        QTest::newRow("reference") << "StaticText33" << "Tension de référence" << false;
        QTest::newRow("bridge") << "StaticText34" << "Pont de résistance" << false;
        QTest::newRow("decoder") << "StaticText36" << "Un décodeur" << false;
        // clang-format on
    }

    void boxTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, underlined);
        auto *text = form->findChild<TStaticText *>(name);
        QVERIFY(text);
        QCOMPARE(text->caption(), caption);
        QCOMPARE(text->font().underline(), underlined);

        // The whole caption shows on the box's one line, even in a font
        // wider than the form's.
        const QImage img = seen(text);
        // The starting values are deliberately impossible: with no dark pixel at all, right - left
        // is negative and the width check fails instead of passing on an empty box.
        int left = img.width(), right = -1, bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 100 && x > 1 && x < img.width() - 2 && y > 1
                    && y < img.height() - 2) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    bottom = qMax(bottom, y);
                }
        // The ink must span more than eight tenths of the box. For StaticText37, 121 wide, 121 * 8
        // / 10 gives 96, so a span of 97 passes and 96 fails.
        QVERIFY2(right - left > img.width() * 8 / 10, "caption cut short");
        // A caption that wrapped would put ink below the first line; the 2 allows for the margin
        // above the text.
        QVERIFY(bottom <= text->fontMetrics().lineSpacing() + 2);
    }

    // The length counts UTF-16 units, so "è" is one. Source text decoded with the wrong charset
    // would turn it into two characters and give 27.
    void converterTitleLength() { QCOMPARE(control<TStaticText>("StaticText38")->caption().size(), 26); }

    void introductionMarkup_data()
    {
        // The longer fragments overlap: one ends with the "</P>" or "<BR>" text that the next
        // begins with. Together they therefore fix the order of the paragraphs and the breaks
        // between them, not just their presence.
        QTest::addColumn<QString>("fragment");
        QTest::newRow("title: centred, Arial 11 pt #0000A0, bold, underlined")
            << "<P align=\"center\"><FONT face=\"Arial\" size=\"11\" color=\"#0000A0\"><B><U>"
               "Un convertisseur Analogique-Numérique</U></B></FONT></P>";
        QTest::newRow("two line breaks, then a left-aligned paragraph")
            << "</P><BR><BR><P align=\"left\">L'objectif du logiciel est de comprendre le principe de "
               "fonctionnement d'un type de convertisseur analogique-numérique appelé convertisseur  Flash "
               "ou encore parallèle.<BR>";
        QTest::newRow("two spaces before Flash") << "convertisseur  Flash";
        QTest::newRow("one line break, then the components")
            << "parallèle.<BR>Les composants dans cette simulation sont supposés parfaits.<BR><BR>Ce programme";
        QTest::newRow("last sentence with its trailing space")
            << "Ce programme est avant tout une initiation au C.A.N. pour le programme de M.P.I. - option de "
               "seconde. </P>";
    }

    // The text panel joins its lines with nothing between them; this is the
    // markup it lays out.
    void introductionMarkup()
    {
        QFETCH(QString, fragment);
        // Because the lines are joined with nothing between them, a space at the end of a line is
        // part of the sentence, and a fragment may run across two lines. Losing or doubling such a
        // space fails here.
        const QString text = control<TParamLabel>("ParamLabel1")->lines().join(QString());
        QVERIFY2(text.contains(fragment), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("convertisseur   Flash")));
        QVERIFY(text.endsWith(QLatin1String("</P>")));
    }

    void panelFonts()
    {
        for (const char *name : {"ParamLabel1", "ParamLabel2"}) {
            const QFont f = control<TParamLabel>(name)->font();
            // value(0) gives an empty string when the font has no family, so the comparison fails
            // cleanly. pixelSize() is -1 for a font set in points, so this also requires a size
            // given in pixels.
            QCOMPARE(f.families().value(0), QStringLiteral("Arial"));
            QCOMPARE(f.pixelSize(), 13);
            QVERIFY(!f.bold() && !f.underline());
        }
    }

    void authorBox()
    {
        const QString text = control<TParamLabel>("ParamLabel2")->lines().join(QString());
        // The whole text is compared, including the space before <BR> and the one after the
        // version number.
        QCOMPARE(text, QStringLiteral("<U>Auteur</U>: ") + Author::name()
                           + QStringLiteral(" - Enseignant <BR><U>Version</U>: 1.0 "));
    }

    void linkWritesToTheAuthor()
    {
        auto *link = control<TVrWebLabel>("VrWebLabel1");
        QCOMPARE(link->caption(), QStringLiteral("Envoyer un e-mail à l'auteur"));
        // Press and release land on the same point, inside the link, to make one complete click.
        const QPoint at = link->rect().center();
        TestKit::press(link, at);
        TestKit::release(link, at);
        // Comparing the whole list demands exactly one request: none, or two for one click, both
        // fail. A failure returns here, so first() below is not reached with an empty list.
        QCOMPARE(catcher.asked, QList<QUrl>{QUrl(QStringLiteral("mailto:") + Author::Email.toString())});
        // The address is written out here, so a change to Author::Email alone, which the line
        // above would follow, is still caught.
        QCOMPARE(catcher.asked.first().toString(), QStringLiteral("mailto:veltrano@example.org"));
    }

    // Green text while the pointer is away, navy while it is over the link;
    // the background and the outline keep the page's pale yellow.
    void linkColourFollowsPointer()
    {
        auto *link = control<TVrWebLabel>("VrWebLabel1");
        const QColor green = clGreen.resolve(), navy = clNavy.resolve(), paper = clInfoBk.resolve();
        // A failed check inside the lambda returns from the lambda only; the test is marked
        // failed, but the steps after it still run. Demanding zero pixels of the other colour
        // shows that the text was fully repainted, not partly.
        auto check = [&](const QColor &text, const QColor &other) {
            const QImage img = seen(link);
            QVERIFY(pixelsOf(img, text) > 40);  // the underline alone is longer than that
            QCOMPARE(pixelsOf(img, other), 0);
            QCOMPARE(img.pixelColor(1, 1), paper);
            QCOMPARE(img.pixelColor(img.width() - 2, img.height() - 2), paper);
        };
        check(green, navy);
        pointerEnters(link);
        check(navy, green);
        // The picture has to be saved between enter and leave, while the link is still navy.
        TestKit::saveScreenshot(link->window(), QStringLiteral("presentation-link-hovered"));
        pointerLeaves(link);
        // The third check proves that leaving restores the first colour, and leaves the shared
        // window as the later tests expect it.
        check(green, navy);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }

    // The reference, bridge and decoder texts belong to the page but are
    // drawn over the converter box, inside its dashed frames.
    void textsLieOverTheConverter()
    {
        QWidget *panel8 = control<QWidget>("Panel8");
        // Qt paints siblings in the order of this list, so a higher index lies on top. A text
        // moved to another parent gets index -1 and fails the comparison.
        const QObjectList stack = control<QWidget>("Panel6")->children();  // bottom to top
        for (const char *name : {"StaticText33", "StaticText34", "StaticText36"}) {
            QWidget *text = control<QWidget>(name);
            QVERIFY2(stack.indexOf(text) > stack.indexOf(panel8), name);
        }
        // What shows through just inside each text's border is the text's own face.
        QCOMPARE(TestKit::seenColor(control<QWidget>("StaticText33"), {2, 2}), clInfoBk.resolve());
        QCOMPARE(TestKit::seenColor(control<QWidget>("StaticText34"), {2, 2}), clWhite.resolve());
        QCOMPARE(TestKit::seenColor(control<QWidget>("StaticText36"), {2, 2}), clWhite.resolve());

        // All rectangles are brought into Panel8's coordinates because the texts and the frames
        // have different parents. The fit is tight: from the placement table, StaticText33 starts
        // at 208 - 202 = 6 and is 124 wide, so it ends at 129, while Shape65 runs from 2 to 130,
        // before any border offset.
        const QRect first = placeIn(control<QWidget>("Shape65"), panel8);
        const QRect second = placeIn(control<QWidget>("Shape66"), panel8);
        const QRect third = placeIn(control<QWidget>("Shape67"), panel8);
        const QRect reference = placeIn(control<QWidget>("StaticText33"), panel8);
        const QRect bridge = placeIn(control<QWidget>("StaticText34"), panel8);
        const QRect decoder = placeIn(control<QWidget>("StaticText36"), panel8);
        QVERIFY(first.contains(reference));
        QVERIFY(first.contains(bridge));
        QVERIFY(reference.bottom() < bridge.top());
        QVERIFY(third.contains(decoder));
        // The decoder text and the bridge text share a row: both have 250 as their top in the
        // table.
        QCOMPARE(decoder.top(), bridge.top());
        QVERIFY(second.contains(placeIn(control<QWidget>("Shape69"), panel8)));
    }

    void frames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pen");
        // clang-format off
        QTest::newRow("input frame") << "Shape64" << int(TShape::psDot);
        QTest::newRow("first stage") << "Shape65" << int(TShape::psDash);
        QTest::newRow("second stage") << "Shape66" << int(TShape::psDash);
        QTest::newRow("third stage") << "Shape67" << int(TShape::psDash);
        QTest::newRow("comparators") << "Shape69" << int(TShape::psSolid);
        QTest::newRow("output frame") << "Shape70" << int(TShape::psDot);
        // clang-format on
    }

    // A dashed or dotted frame shows gaps along its top edge; a solid one
    // none.
    void frames()
    {
        QFETCH(QString, name);
        QFETCH(int, pen);
        auto *shape = form->findChild<TShape *>(name);
        QVERIFY(shape);
        QCOMPARE(int(shape->penStyle()), pen);
        const QImage img = seen(shape);
        int black = 0;
        for (int x = 0; x < img.width(); ++x)
            black += img.pixelColor(x, 0) == QColor(Qt::black);
        // A solid pen must blacken every pixel of row 0. For a broken one, more than a quarter and
        // less than three quarters must be black: on a frame 129 wide, the limits are 32 and 96,
        // so 33 to 95 pass. This does not tell dots from dashes; the penStyle comparison above
        // does.
        if (pen == TShape::psSolid)
            QCOMPARE(black, img.width());
        else
            QVERIFY(black > img.width() / 4 && black < img.width() * 3 / 4);
    }

    // The README's picture of this page (docs/screenshots/presentation.png,
    // made by `make screenshots`) is what the program shows: a change to the
    // page that leaves the picture stale fails here, the page as shown
    // written beside the test for review.
    void screenshot()
    {
#ifdef Q_OS_WIN
        QSKIP("the picture is drawn by Linux's FreeType with fontconfig's hinting; the Windows build draws "
              "its glyphs otherwise, so no pixel can be compared: the walk under Wine compares the pages");
#endif
        TestKit::saveScreenshot(form, QStringLiteral("presentation"));
        const QString reference = QStringLiteral(VELTRANO_SCREENSHOTS_DIR "/presentation.png");
        // Both images are brought to one format without alpha, so that pixel() values can be
        // compared directly. Converting an image that failed to load gives a null image again,
        // which the next check reports by its path.
        const QImage pictured = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!pictured.isNull(), qPrintable(reference + QStringLiteral(" is missing")));
        // The picture is taken with no control holding the keyboard focus:
        // the page tab's dotted focus frame is not part of the page.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Sizes must agree before the loop, which uses one pair of coordinates for both images.
        QCOMPARE(shown.size(), pictured.size());
        // The && evaluates differ++ only when the pixels differ, so it counts differences alone.
        // Its old value is 0 just once, so |first| keeps the first difference in reading order:
        // with three differing pixels, differ ends at 3 and |first| is the topmost, then leftmost.
        int differ = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != pictured.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        const QString saved = QCoreApplication::applicationDirPath() + QStringLiteral("/presentation-shown.png");
        // Written before the final check, because a failing QVERIFY2 leaves the function and its
        // message names this file.
        if (differ)
            shown.save(saved);
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ from %2, the first at (%3, %4); the page "
                                                        "as shown: %5 (make screenshots makes the picture again)")
                                             .arg(differ)
                                             .arg(reference)
                                             .arg(first.x())
                                             .arg(first.y())
                                             .arg(saved)));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that, the code behind Q_OBJECT and the slots would be undefined.
VELTRANO_TEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
