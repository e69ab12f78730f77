/*
 * Drives a hyperlink label with mouse presses, moves and releases, and reads its caption back from
 * rendered pixels. Qt Test runs init() before each test function and data row, giving it a fresh
 * page and label and routing mailto addresses to the catcher; cleanup() takes both away again. The
 * click tests then compare the catcher's list with the clicks they made, while the layout test
 * scans a picture of the label for the caption's green. The font test uses only TLinkFont and no
 * widget.
 */
#include "MailCatcher.h"
#include "TVrWebLabel.h"
#include "WidgetKit.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

// The hyperlink label on its own: which clicks open the target, how the
// caption is placed, and how the forms write its fonts.
class TestWebLabel : public QObject
{
    Q_OBJECT

    QWidget *page = nullptr;
    // Owned by page as its child, so it is valid only from init() until cleanup() deletes the
    // page.
    TVrWebLabel *link = nullptr;
    // Lives as long as the test object, so its list carries over between tests unless init()
    // empties it.
    MailCatcher catcher;

    // In the label's own coordinates: the 251 by 21 label of init() gives (281, 10), which is past
    // its right edge but still inside the 320 pixel wide page.
    static QPoint outside(const TVrWebLabel *l) { return QPoint(l->width() + 30, l->height() / 2); }

    void clickLink()
    {
        const QPoint at = link->rect().center();
        TestKit::press(link, at);
        TestKit::release(link, at);
    }

    // Pixels of the caption's colour, as a person sees them on screen.
    static QImage seen(QWidget *w)
    {
        // Grabs from the window rather than the label, so the picture includes whatever the page
        // paints behind it. mapTo turns the label's corner into window coordinates, here (10, 10).
        QWidget *top = w->window();
        return top->grab(QRect(w->mapTo(top, QPoint()), w->size())).toImage();
    }

private slots:
    void init()
    {
        page = new QWidget;
        page->resize(320, 120);
        link = new TVrWebLabel(page);
        link->setGeometry(10, 10, 251, 21);
        link->setCaption(QStringLiteral("Envoyer un e-mail à l'auteur"));
        // captionCentredAndWrapped() searches for this exact green and measures its line height
        // with this same font text, so the two must change together.
        link->setFontLeave(TLinkFont("Arial, -13, Bold Underline, clGreen"));
        link->setFontEnter(TLinkFont("Arial, -13, Bold Underline, clNavy"));
        link->setColorLeave(clInfoBk);
        link->setColorEnter(clInfoBk);
        link->setTextOutline(TTextOutline("1, clInfoBk"));
        link->setUrl(QStringLiteral("mailto:quelqu.un@example.org"));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        catcher.asked.clear();
        // Qt calls the slot by its name when a mailto address is opened, so no mail program starts
        // during the tests.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        delete page;
        page = nullptr;
    }

    void clicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releasedOnLink");
        QTest::addColumn<int>("asks");
        QTest::newRow("left click") << Qt::LeftButton << true << 1;
        QTest::newRow("left pressed, released outside") << Qt::LeftButton << false << 0;
        QTest::newRow("right click") << Qt::RightButton << true << 0;
        QTest::newRow("middle click") << Qt::MiddleButton << true << 0;
    }

    void clicks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releasedOnLink);
        QFETCH(int, asks);
        const QPoint on = link->rect().center();
        TestKit::press(link, on, button);
        // In the rows released on the link both points are the same, and the move goes nowhere.
        const QPoint off = releasedOnLink ? on : outside(link);
        TestKit::moveHeld(link, off, button);
        TestKit::release(link, off, button);
        QCOMPARE(catcher.asked.size(), asks);
        for (const QUrl &url : catcher.asked)
            QCOMPARE(url, QUrl(QStringLiteral("mailto:quelqu.un@example.org")));
    }

    // A press released outside must not leave the link half-clicked: the
    // next left click still asks once, and each click asks again.
    void everyLeftClickAsksOnce()
    {
        TestKit::press(link, link->rect().center());
        TestKit::release(link, outside(link));
        for (int i = 1; i <= 3; ++i) {
            clickLink();
            // Starting at 1 also proves that the press released outside added nothing.
            QCOMPARE(catcher.asked.size(), i);
            QCOMPARE(catcher.asked.last(), QUrl(link->url()));
        }
    }

    // With no mail program the shell fails; the link shows nothing of its
    // own and opens the target again once a mail program is there.
    void failedOpenLeavesLinkUsable()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only the offscreen platform is sure to have no mail program");
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        // Counted before the click, so an error box opened by the failure would show up as one
        // window more.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        // Besides hiding the warning, this fails the test if the warning never comes, which proves
        // that the opening really was tried and failed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl")));
        clickLink();
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        clickLink();
        QCOMPARE(catcher.asked.size(), 1);
    }

    void pointsWithAHand() { QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor); }

    // Centred at the top; too narrow for one line, the caption breaks at a
    // space and its second line shows below the first.
    void captionCentredAndWrapped()
    {
        const QColor green = clGreen.resolve();
        // Finds the extent of the pure green pixels; blended edge pixels don't match. If there are
        // none, left stays at the width and right at -1, so the check that right exceeds left
        // fails.
        auto columnsAndRows = [&](const QImage &img, int &left, int &right, int &bottom) {
            left = img.width(), right = -1, bottom = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == green) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                        bottom = qMax(bottom, y);
                    }
        };
        int left, right, bottom;
        columnsAndRows(seen(link), left, right, bottom);
        QVERIFY(right > left);
        // Compares the two margins: in a width of 251, green from column 20 to 230 leaves 20 on
        // each side.
        QVERIFY2(qAbs(left - (link->width() - 1 - right)) <= 2, "caption not centred");
        const int lineHeight =
            QFontMetrics(TLinkFont("Arial, -13, Bold Underline, clGreen").toFont(link->font())).lineSpacing();
        QVERIFY(bottom < lineHeight + 2);

        // Three lines of height leave room for the second line to be drawn, not clipped.
        link->resize(90, 3 * lineHeight);
        columnsAndRows(seen(link), left, right, bottom);
        QVERIFY2(bottom > lineHeight, "caption did not wrap");
        QVERIFY(right < link->width());
    }

    void fontText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");
        // clang-format off
        QTest::newRow("link") << "Arial, -13, Bold Underline, clNavy" << "Arial" << 13 << true << false << true
                              << QColor(0, 0, 128);
        // The hexadecimal A0 is 160, the expected blue.
        QTest::newRow("family with spaces, hexadecimal colour")
            << "MS Sans Serif, -11, Italic, #0000A0" << "MS Sans Serif" << 11 << false << true << false
            << QColor(0, 0, 160);
        QTest::newRow("plain") << "Arial,-12,,clGreen" << "Arial" << 12 << false << false << false
                               << QColor(0, 128, 0);
        // clang-format on
    }

    void fontText()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QColor, colour);
        const TLinkFont linkFont(text);
        const QFont f = linkFont.toFont(QFont());
        QCOMPARE(f.families().value(0), family);
        QCOMPARE(f.pixelSize(), pixels);
        QCOMPARE(f.bold(), bold);
        QCOMPARE(f.italic(), italic);
        QCOMPARE(f.underline(), underline);
        QCOMPARE(linkFont.color.resolve(), colour);
        // Compares the parsed fonts, not the texts, so toString() may space its fields differently
        // from the row's text.
        QCOMPARE(TLinkFont(linkFont.toString()), linkFont);
    }
};

VELTRANO_WIDGET_TEST_MAIN(TestWebLabel)
#include "tst_weblabel.moc"
