/*
 * Runs the real main window and checks how it opens, its sizes, its focus, the ways of changing
 * page, how choosing "Quitter" ends the program, and its icon. Each test and each data row gets a
 * new form, already shown, and a spy on the page control's Change signal. That spy tells a page
 * chosen by the user, which raises the event, from one set by code, which does not.
 */
#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

// Start-up, the main window, moving between pages and quitting.
class TestStartup : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;
    // Watches the page control of the current form, so it is made and deleted together with that
    // form.
    QSignalSpy *changes = nullptr;

    // Clicks as the user would, at the tab's centre in the tab bar's coordinates. Indexes start at
    // 0, so "Quitter" is 5.
    void clickTab(int index)
    {
        QTabBar *bar = form->PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }

private slots:
    // Qt Test calls this before each test function and each data row, and skips that test if the
    // check here fails.
    void init()
    {
        form = new TFicheCAN;
        // Attached before show(), so a Change raised by showing the form is counted; one raised
        // inside the constructor comes too early to be seen.
        changes = new QSignalSpy(form->PageControl1, &TPageControl::Change);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup()
    {
        // The spy goes first, so it is not listening while the form is torn down.
        delete changes;
        delete form;
    }

    void opensOnPresentationWithTheDecoderAtZero()
    {
        QCOMPARE(form->PageControl1->activePageIndex(), 0);
        QCOMPARE(changes->count(), 0);  // made active by code: no change event
        QCOMPARE(form->windowTitle(), QStringLiteral("Veltrano"));
        for (TVrNumEdit *box : {form->VrNumEdit0, form->VrNumEdit1, form->VrNumEdit2})
            QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(form->VrCounter1->shownText(), QStringLiteral("000"));
        QCOMPARE(form->TensionRef, 10);
        QCOMPARE(form->TensionA, 7.0);
        QCOMPARE(form->TensionB, 5.0);
        QCOMPARE(form->TensionC, 3.0);
        QCOMPARE(form->TensionD, 1.0);
    }

    void thePageControlHoldsTheFocusAtOpening()
    {
        // QApplication::focusWidget() gives a widget only while one of the program's windows is
        // active, hence the activation and the wait.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), form->PageControl1->tabBar());
    }

    void windowAndPagesHaveTheirSizes()
    {
        QCOMPARE(form->size(), QSize(796, 522));
        const QStringList captions = {"Présentation", "Pont de résistance", "Comparateur",
                                      "Décodeur",     "Montage complet",    "Quitter"};
        // A wrong count stops the test here, before the loops use the indexes.
        QCOMPARE(form->PageControl1->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(form->PageControl1->tabText(i), captions[i]);
            // A stacked page takes its size when it becomes the current one, so each is made
            // active before it is measured. This includes "Quitter", which must not close the
            // window when set by code.
            form->PageControl1->setActivePageIndex(i);
            QCOMPARE(form->PageControl1->widget(i)->size(), QSize(788, 491));
        }
        const QStringList pages = {"TabPresentation", "TabResistance", "TabComparateur",
                                   "Tabdecodeur",     "TabFin",        "TabSheet2"};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(form->PageControl1->widget(i)->objectName(), pages[i]);
        // No title-bar buttons: no system menu, minimise, maximise or close box.
        const Qt::WindowFlags flags = form->windowFlags();
        // The mask fails the check if even one of these hints is set.
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
        QVERIFY(flags & Qt::WindowTitleHint);
    }

    void panelsFillTheirPagesWhenTheWindowIsResized()
    {
        form->resize(1000, 700);
        for (int i = 0; i < 5; ++i) {
            form->PageControl1->setActivePageIndex(i);
            // The space around a page stays 8 by 31 pixels: 796 x 522 leaves 788 x 491, and 1000 x
            // 700 leaves 992 x 669.
            QCOMPARE(form->PageControl1->widget(i)->size(), QSize(992, 669));
        }
        // Relies on the loop above, which has made each of the five pages current at the new
        // window size.
        for (TPanel *panel : {form->Panel6, form->Panel5, form->Panel2, form->Panel1, form->Panel3})
            QCOMPARE(panel->size(), panel->parentWidget()->size());
        // The contents keep their place: nothing is scaled.
        QCOMPARE(form->VrTrackBar->geometry(), QRect(170, 152, 45, 175));
    }

    void clickingATabShowsThatPageAndKeepsTheWindow()
    {
        clickTab(3);
        QCOMPARE(form->PageControl1->activePageIndex(), 3);
        QCOMPARE(changes->count(), 1);
        QVERIFY(form->isVisible());
    }

    // Three ways to reach page 5: a click from page 2, one step forward from page 4, and one step
    // back from page 0, which wraps round to the last tab.
    void choosingQuitterClosesTheWindow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse on the tab") << 2 << "click";
        QTest::newRow("Ctrl+Tab on Montage complet") << 4 << "next";
        QTest::newRow("Ctrl+Shift+Tab on Présentation wraps") << 0 << "previous";
    }
    void choosingQuitterClosesTheWindow()
    {
        QFETCH(int, from);
        QFETCH(QString, how);
        form->PageControl1->setActivePageIndex(from);
        form->activateWindow();
        // The key rows send their key to whichever widget has the focus, so the tab bar must have
        // it before the loop starts.
        form->PageControl1->tabBar()->setFocus();
        // The choice is made from inside the running event loop, which must
        // then end by itself with exit code 0; a guard ends it otherwise.
        QTimer::singleShot(0, form, [&] {
            // The captured locals are still alive here, because exec() below runs this before the
            // function returns.
            if (how == QLatin1String("click"))
                clickTab(5);
            else if (how == QLatin1String("next"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        // After 5 seconds the exit code becomes 1 and the comparison below fails instead of
        // hanging. The timer is a local, so it cannot fire into the next row.
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        // The form is still read after it has closed, and cleanup() deletes it later: closing must
        // hide the window, not delete it.
        QCOMPARE(form->PageControl1->activePageIndex(), 5);
        QVERIFY(!form->isVisible());
    }

    void ctrlTabFromInsideAPageMovesOn()
    {
        form->PageControl1->setActivePageIndex(3);
        QWidget *inside = form->VrNumEdit1;  // read-only, but it takes the focus
        inside->setFocus();
        // The key goes to the edit box, not to the tab bar, so the shortcut has to work from a
        // control within the page.
        QTest::keyClick(inside, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->activePageIndex(), 4);
        QCOMPARE(changes->count(), 1);
    }

    // The wheel never turns the pages: on "Montage complet" one notch used to
    // reach "Quitter" and end the program.
    void theWheelOverTheTabsLeavesThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("notch");
        // Page 0 is the first tab and page 4 stands next to "Quitter", so a notch in either
        // direction is tried at both ends and in the middle.
        for (int page : {0, 2, 4})
            for (int notch : {-120, 120})
                QTest::addRow("page %d, %s", page, notch < 0 ? "down" : "up") << page << notch;
    }
    void theWheelOverTheTabsLeavesThePage()
    {
        QFETCH(int, page);
        QFETCH(int, notch);
        form->PageControl1->setActivePageIndex(page);
        QTabBar *bar = form->PageControl1->tabBar();
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QPointF at = bar->tabRect(tab).center();
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // sendEvent() delivers at once, so the checks after the loop see the effect of all the
            // notches, one over each tab.
            QApplication::sendEvent(bar, &wheel);
        }
        QCOMPARE(form->PageControl1->activePageIndex(), page);
        QCOMPARE(changes->count(), 0);
        QVERIFY(form->isVisible());
    }

    void pagesChangedByCodeRaiseNoEvent()
    {
        // Starts from page 0, so each of the six assignments is a real change of page. It passes
        // through "Quitter" and the window must stay open.
        for (int i : {1, 2, 3, 4, 5, 0})
            form->PageControl1->setActivePageIndex(i);
        QCOMPARE(changes->count(), 0);
        QVERIFY(form->isVisible());
    }

    void theIconIsTheConverterSymbol()
    {
        const QImage icon = TApplication::programIcon().pixmap(32, 32).toImage();
        // QIcon may return a smaller pixmap than asked for, so the size is settled before pixels
        // are read at fixed places.
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(!icon.hasAlphaChannel() || icon.pixelColor(0, 0).alpha() == 255);
        QCOMPARE(icon.pixelColor(0, 0), QColor(192, 192, 192));  // silver ground
        QCOMPARE(icon.pixelColor(6, 6), QColor(Qt::black));      // the square's border
        QCOMPARE(icon.pixelColor(10, 20), QColor(Qt::white));    // its white inside
        QCOMPARE(icon.pixelColor(15, 16), QColor(Qt::black));    // the diagonal
        QCOMPARE(icon.pixelColor(2, 15), QColor(Qt::black));     // the lead on the left
        QCOMPARE(icon.pixelColor(29, 15), QColor(Qt::black));    // and on the right
        QVERIFY(!form->windowIcon().isNull());
        // Pixel for pixel the installed 32-pixel icon.
        const QImage installed(QStringLiteral(VELTRANO_ICON_PNG));
        // QImage is null when the file cannot be loaded; the message then gives its path.
        QVERIFY2(!installed.isNull(), VELTRANO_ICON_PNG);
        // Both go to one format first, since images in different formats can compare unequal even
        // with the same colours.
        QCOMPARE(icon.convertToFormat(QImage::Format_RGB32), installed.convertToFormat(QImage::Format_RGB32));
    }
};

VELTRANO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
