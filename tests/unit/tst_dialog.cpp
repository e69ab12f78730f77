/*
 * Tests the modal dialog that changes two voltage limits, alone and as opened from the main form's
 * third page. A test that needs both builds a Page, hands whileModal the steps to run while the
 * dialog is up, then calls openFromThePage, and reads the results off the form once that call has
 * returned. The order matters: the steps have to be registered before the click that opens the
 * dialog, and they have to end by closing it. Values travel from the sliders to the dialog's boxes
 * at once, but reach the form's Vpp, Vpm and Vs only through OK.
 */
#include "TApplication.h"
#include "TBevel.h"
#include "TBitBtn.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "TVrShadowButton.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <functional>

using TestKit::dragSlider;
using TestKit::whileModal;

namespace {

// Opens the dialog the way a person does: the page's shadow button.
void openFromThePage()
{
    // The button is reached through the global FicheCAN pointer, so a form has to exist before
    // this is called. Press and release are sent at the same point, the centre of the button's
    // face, so that they make one click.
    TVrShadowButton *button = FicheCAN->btnmodif_polarisation;
    const QPoint at = button->faceRect().center();
    TestKit::press(button, at);
    TestKit::release(button, at);
}

// The focused widget is looked up at each call, so a key sent after a Tab goes to the widget that
// Tab has just reached.
void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// The page with E+ above E-, so the output shows V+.
struct Page
{
    // Members are built in this order and destroyed in reverse, so the form exists for the
    // dialog's whole life.
    TFicheCAN form;
    TDlgPolarisation dialog;
    Page()
    {
        // With V+ on the output, Vs repeats Vpp: 5 V at the start, 10 V once 10 is confirmed.
        // Tests can therefore see from Vs whether a new limit took effect, as well as from Vpp
        // itself.
        form.show();
        form.PageControl1->setActivePageIndex(2);
        dragSlider(form.VrEp, 3);
    }
};

}  // namespace

// No fixture is shared: each test builds its own form or dialog on the stack, so slider positions
// don't carry over from one test to the next. A slot ending in _data supplies the rows for the
// slot of the same name.
class TestDialog : public QObject
{
    Q_OBJECT

private slots:
    void controlsOfTheDialog_data()
    {
        // A row holds the object name, the class name and a rectangle as x, y, width, height.
        // Panel1 has the same 352 by 162 that windowAndButtons expects of the whole dialog, so the
        // two have to change together.
        TestKit::addPlacementRows({
            {"Panel1", "TPanel", {0, 0, 352, 162}},
            {"Bevel1", "TBevel", {26, 2, 313, 53}},
            {"Bevel2", "TBevel", {26, 58, 313, 53}},
            {"StaticText1", "TStaticText", {46, 28, 128, 17}},
            {"Label1", "TLabel", {166, 6, 16, 13}},
            {"Label2", "TLabel", {270, 6, 22, 13}},
            {"BarVp", "TVrTrackBar", {162, 18, 135, 35}},
            {"Vpp_new", "TVrStrEdit", {296, 24, 33, 21}},
            {"StaticText2", "TStaticText", {42, 82, 125, 17}},
            {"Label3", "TLabel", {168, 62, 25, 13}},
            {"Label4", "TLabel", {272, 62, 16, 13}},
            {"BarVm", "TVrTrackBar", {164, 74, 135, 35}},
            {"Vpm_new", "TVrStrEdit", {298, 78, 33, 21}},
            {"btnModif", "TBitBtn", {102, 126, 75, 25}},
            {"BitBtn2", "TBitBtn", {202, 126, 75, 25}},
        });
    }
    void controlsOfTheDialog()
    {
        QFETCH(TestKit::Placement, placement);
        TDlgPolarisation dialog;
        TestKit::expectPlaced(&dialog, placement);
    }

    void windowAndButtons()
    {
        TDlgPolarisation dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Modification de la tension de polarisation"));
        QCOMPARE(dialog.size(), QSize(352, 162));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The three hints are tested as one mask, so a single one of them being set is enough to
        // fail.
        QVERIFY(
            !(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
        QVERIFY(dialog.isHidden());

        QCOMPARE(dialog.btnModif->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.BitBtn2->text(), QStringLiteral("Annuler"));
        QVERIFY(dialog.btnModif->isDefault());
        QVERIFY(!dialog.BitBtn2->isDefault());
        QVERIFY(!dialog.btnModif->icon().isNull());
        QVERIFY(!dialog.BitBtn2->icon().isNull());
        // A green check on OK, a red cross on Annuler.
        auto mostly = [](const QIcon &icon, auto test) {
            // Despite the name, the result is a pixel count, not a majority. Only fully opaque
            // pixels are counted, which keeps blended edge pixels out of the colour test.
            const QImage glyph = icon.pixmap(TBitBtn::GlyphSize).toImage();
            int count = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    count += qAlpha(glyph.pixel(x, y)) == 255 && test(QColor(glyph.pixel(x, y)));
            return count;
        };
        // The leading channel must be more than twice each of the others. A green of (0, 128, 0)
        // passes, while grey (128, 128, 128) fails because 128 is not above 256, and black fails
        // because 0 is not above 0.
        auto green = [](const QColor &c) { return c.green() > 2 * c.red() && c.green() > 2 * c.blue(); };
        auto red = [](const QColor &c) { return c.red() > 2 * c.green() && c.red() > 2 * c.blue(); };
        QVERIFY(mostly(dialog.btnModif->icon(), green) > 10);
        QVERIFY(mostly(dialog.btnModif->icon(), red) == 0);
        QVERIFY(mostly(dialog.BitBtn2->icon(), red) > 10);
        QVERIFY(mostly(dialog.BitBtn2->icon(), green) == 0);

        dialog.show();
        TestKit::saveScreenshot(&dialog, QStringLiteral("dialog"));
    }

    void firstShowing()
    {
        Page page;
        TDlgPolarisation &dialog = page.dialog;
        // These are read before the first opening, so they are the values the dialog has from its
        // construction.
        QCOMPARE(dialog.BarVp->position(), 5);
        QCOMPARE(dialog.BarVm->position(), 0);
        QCOMPARE(dialog.BarVp->minValue(), 0);
        QCOMPARE(dialog.BarVp->maxValue(), 15);
        QCOMPARE(dialog.BarVm->minValue(), -15);
        QCOMPARE(dialog.BarVm->maxValue(), 0);
        whileModal([&] {
            QCOMPARE(dialog.Vpp_new->text(), QStringLiteral("5 V"));
            QCOMPARE(dialog.Vpm_new->text(), QStringLiteral("0 V"));
            QVERIFY(dialog.Vpp_new->isReadOnly());
            QVERIFY(dialog.Vpm_new->isReadOnly());
            // The focus starts on OK; Tab goes round the buttons and the boxes.
            QCOMPARE(QApplication::focusWidget(), dialog.btnModif);
            // Four Tabs for four entries: the last one comes back to OK, which proves that the
            // order is a closed ring. The read-only boxes are part of it.
            const QWidget *order[] = {dialog.BitBtn2, dialog.Vpp_new, dialog.Vpm_new, dialog.btnModif};
            for (const QWidget *next : order) {
                pressKey(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            // A click on a slider leaves the focus where it was.
            TestKit::clickTrack(dialog.BarVp, 9);
            QCOMPARE(QApplication::focusWidget(), dialog.btnModif);
            // Puts the slider back to 5, since the OK below would otherwise carry 9 V to the page
            // and break the checks after the dialog closes.
            TestKit::clickTrack(dialog.BarVp, 5);
            // Centred on the screen.
            const QPoint centre = dialog.screen()->availableGeometry().center();
            // The distance is the sum of the x and y offsets, so one pixel off in both directions
            // still passes and three in one direction fails.
            QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 2);
            QTest::mouseClick(dialog.btnModif, Qt::LeftButton);
        });
        openFromThePage();
        // OK at once leaves the page as it was.
        QCOMPARE(page.form.Vpp->text(), QStringLiteral("5 V"));
        QCOMPARE(page.form.Vpm->text(), QStringLiteral("0 V"));
        QCOMPARE(page.form.Vs->text(), QStringLiteral("5 V"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void centredOnEveryShowing()
    {
        TDlgPolarisation dialog;
        dialog.show();
        dialog.hide();
        // Moved off centre while hidden, so centring only on the first showing would not pass.
        dialog.move(3, 4);
        dialog.show();
        const QPoint centre = dialog.screen()->availableGeometry().center();
        QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 2);
    }

    void boxesShowTheSliderEnds()
    {
        TDlgPolarisation dialog;
        const struct
        {
            TVrTrackBar *slider;
            TVrStrEdit *box;
            int position;
            const char *text;
        } steps[] = {
            {dialog.BarVp, dialog.Vpp_new, 0, "0 V"},   {dialog.BarVp, dialog.Vpp_new, 15, "15 V"},
            {dialog.BarVp, dialog.Vpp_new, 12, "12 V"}, {dialog.BarVm, dialog.Vpm_new, -15, "-15 V"},
            {dialog.BarVm, dialog.Vpm_new, 0, "0 V"},   {dialog.BarVm, dialog.Vpm_new, -12, "-12 V"},
        };
        for (const auto &s : steps) {
            dragSlider(s.slider, s.position);
            QCOMPARE(s.slider->position(), s.position);
            QCOMPARE(s.box->text(), QString::fromLatin1(s.text));
        }
    }

    // Every way out but OK leaves the page alone, and the dialog shows the
    // cancelled values when it opens again; OK then confirms them.
    void cancelling_data()
    {
        // The way is read in two halves: the start picks the key, esc or enter, and the end picks
        // the button that must have the focus. The count is how many Click signals Annuler must
        // give: Esc counts as a click on it even with the focus on OK, while the close box gives
        // none.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("cancelClicks");
        QTest::newRow("Annuler clicked") << "click" << 1;
        QTest::newRow("Esc, focus on OK") << "esc-ok" << 1;
        QTest::newRow("Esc, focus on Annuler") << "esc-annuler" << 1;
        QTest::newRow("Enter, focus on Annuler") << "enter-annuler" << 1;
        QTest::newRow("close box") << "close" << 0;
    }
    void cancelling()
    {
        QFETCH(QString, way);
        QFETCH(int, cancelClicks);
        Page page;
        TDlgPolarisation &dialog = page.dialog;
        QSignalSpy cancelSpy(dialog.BitBtn2, &TBitBtn::Click);
        QSignalSpy okSpy(dialog.btnModif, &TBitBtn::Click);
        whileModal([&] {
            // Both values differ from the starting 5 and 0, so a cancelled value that leaked to
            // the page would show.
            dragSlider(dialog.BarVp, 10);
            dragSlider(dialog.BarVm, -4);
            if (way == QLatin1String("click")) {
                QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            } else if (way == QLatin1String("close")) {
                dialog.windowHandle()->close();  // what the title bar's close box asks for
            } else {
                // One Tab is enough, because Annuler follows OK in the tab order.
                if (way.endsWith(QLatin1String("annuler")))
                    pressKey(Qt::Key_Tab);
                const QWidget *focus = way.endsWith(QLatin1String("ok")) ? dialog.btnModif : dialog.BitBtn2;
                QCOMPARE(QApplication::focusWidget(), focus);
                pressKey(way.startsWith(QLatin1String("esc")) ? Qt::Key_Escape : Qt::Key_Return);
            }
            QVERIFY(!dialog.isVisible());
        });
        openFromThePage();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The spies are read before the second showing, whose click on OK would add to okSpy.
        QCOMPARE(cancelSpy.count(), cancelClicks);
        QCOMPARE(okSpy.count(), 0);
        QCOMPARE(page.form.Vpp->text(), QStringLiteral("5 V"));
        QCOMPARE(page.form.Vpm->text(), QStringLiteral("0 V"));
        QCOMPARE(page.form.Vs->text(), QStringLiteral("5 V"));
        QCOMPARE(page.form.Vs_bin->text(), QStringLiteral("1"));

        whileModal([&] {
            QCOMPARE(dialog.BarVp->position(), 10);
            QCOMPARE(dialog.Vpp_new->text(), QStringLiteral("10 V"));
            QCOMPARE(dialog.BarVm->position(), -4);
            QCOMPARE(dialog.Vpm_new->text(), QStringLiteral("-4 V"));
            QTest::mouseClick(dialog.btnModif, Qt::LeftButton);
        });
        openFromThePage();
        QCOMPARE(page.form.Vpp->text(), QStringLiteral("10 V"));
        QCOMPARE(page.form.Vpm->text(), QStringLiteral("-4 V"));
        QCOMPARE(page.form.Vs->text(), QStringLiteral("10 V"));
    }

    // Cancelled and opened again at once, four ways in a row: each time the dialog is the active window with OK
    // focused, Esc leaves it, and the focus is back in the page's box only once it has closed.
    void reopenedAtOnceIsActive()
    {
        Page page;
        TDlgPolarisation &dialog = page.dialog;
        // Gives the page a known focus widget, so that the check after the loop can tell whether
        // the focus came back. Activation by the window system is not immediate, hence the waiting
        // form of the comparison.
        page.form.VEp->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), page.form.VEp);
        const QStringList ways = {"esc", "annuler", "close", "esc"};
        for (const QString &way : ways) {
            // A failed check inside the lambda returns from the lambda only. The flag then stays
            // false, and the check after openFromThePage stops the test instead of letting the
            // loop go on.
            bool left = false;
            whileModal([&] {
                // A late activation of the page may come; the dialog takes
                // it back at once.
                QTRY_VERIFY(dialog.isActiveWindow());
                QTRY_COMPARE(QApplication::focusWidget(), dialog.btnModif);
                if (way == QLatin1String("annuler"))
                    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
                else if (way == QLatin1String("close"))
                    dialog.windowHandle()->close();
                else
                    pressKey(Qt::Key_Escape);
                left = !dialog.isVisible();
            });
            openFromThePage();
            QVERIFY2(left, qPrintable(way + " did not leave the dialog"));
        }
        QTRY_COMPARE(QApplication::focusWidget(), page.form.VEp);
        QVERIFY(page.form.isActiveWindow());
    }

    void enterOnOkConfirms()
    {
        Page page;
        TDlgPolarisation &dialog = page.dialog;
        whileModal([&] {
            // 15 and -15 are the outer ends of the two sliders, so the widest limits are confirmed
            // here.
            dragSlider(dialog.BarVp, 15);
            dragSlider(dialog.BarVm, -15);
            QCOMPARE(QApplication::focusWidget(), dialog.btnModif);
            pressKey(Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        openFromThePage();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(page.form.Vpp->text(), QStringLiteral("15 V"));
        QCOMPARE(page.form.Vpm->text(), QStringLiteral("-15 V"));
        QCOMPARE(page.form.Vs->text(), QStringLiteral("15 V"));
        // The dialog keeps what was confirmed too.
        whileModal([&] {
            QCOMPARE(dialog.Vpp_new->text(), QStringLiteral("15 V"));
            QCOMPARE(dialog.Vpm_new->text(), QStringLiteral("-15 V"));
            TestKit::saveScreenshot(&dialog, QStringLiteral("dialog-15V"));
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        });
        openFromThePage();
    }

    // The result goes to the dialog before the click handler runs.
    void resultIsSetBeforeTheHandlerRuns()
    {
        Page page;
        TDlgPolarisation &dialog = page.dialog;
        // -1 is neither Rejected (0) nor Accepted (1), so a handler that never ran cannot pass for
        // either.
        int resultInHandler = -1;
        connect(dialog.btnModif, &TBitBtn::Click, &dialog, [&] { resultInHandler = dialog.result(); });
        whileModal([&] {
            // Starts from Rejected, so that an Accepted seen in the handler can only have been set
            // by the click.
            dialog.setResult(QDialog::Rejected);
            QTest::mouseClick(dialog.btnModif, Qt::LeftButton);
        });
        openFromThePage();
        QCOMPARE(resultInHandler, int(QDialog::Accepted));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included below,
// after the full definition it depends on.
VELTRANO_TEST_MAIN(TestDialog)
#include "tst_dialog.moc"
