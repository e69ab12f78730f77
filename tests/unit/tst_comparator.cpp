/*
 * Works the comparator page through its own widgets: the tests drag the two input sliders, confirm
 * bias voltages in the modal dialog, and read the result back as the text of the page's boxes. The
 * output box takes its text from one of the two bias boxes, or shows 0 V when the inputs are
 * equal, while the binary box depends on the comparison alone. confirmBias reaches the form and
 * the dialog through the global pointers FicheCAN and DlgPolarisation, so a test has both objects
 * alive before calling it. Whatever is to happen inside the dialog is handed to whileModal before
 * the click that opens it.
 */
#include "TApplication.h"
#include "TLabel.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrShadowButton.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QTimer>
#include <functional>

using TestKit::dragSlider;
using TestKit::whileModal;

namespace {

// Aims at the centre of faceRect(), which is the part of the button to hit, rather than at the
// centre of the whole widget.
void clickFace(TVrShadowButton *button)
{
    // Press and release share one point, so the release still falls on the face and the pair
    // counts as a click.
    const QPoint at = button->faceRect().center();
    TestKit::press(button, at);
    TestKit::release(button, at);
}

// Sets the two bias voltages in the dialog and confirms them with OK.
void confirmBias(int vPlus, int vMinus)
{
    // Registered before the click below, because that click stays inside the dialog's modal loop
    // until the dialog closes; actions arranged after it would come too late.
    whileModal([vPlus, vMinus] {
        dragSlider(DlgPolarisation->BarVp, vPlus);
        dragSlider(DlgPolarisation->BarVm, vMinus);
        // Besides applying the values, OK closes the dialog, which is what lets clickFace return.
        QTest::mouseClick(DlgPolarisation->btnModif, Qt::LeftButton);
    });
    clickFace(FicheCAN->btnmodif_polarisation);
}

}  // namespace

// Each test that touches the page builds its own TFicheCAN, so slider positions and bias texts do
// not carry over from one test or data row to the next.
class TestComparator : public QObject
{
    Q_OBJECT

private slots:
    void controlsOfThePage_data()
    {
        // A row gives object name, class name, rectangle as left, top, width and height, and
        // parent. The drawing depends on these numbers meeting: the input wire Shape10 covers x =
        // 274 to 338 and so touches the left edge of Shape6 at 338, and the output wire Shape12
        // starts at 422, the last column of Shape6 (338 + 85 - 1).
        TestKit::addPlacementRows({
            {"ParamLabel4", "TParamLabel", {74, 2, 623, 165}, "Panel2"},
            {"Shape6", "TShape", {338, 248, 85, 103}, "Panel2"},
            {"StaticText6", "TStaticText", {344, 256, 15, 28}, "Panel2"},
            {"StaticText7", "TStaticText", {344, 304, 14, 28}, "Panel2"},
            {"StaticText8", "TStaticText", {408, 282, 13, 28}, "Panel2"},
            {"StaticText11", "TStaticText", {368, 284, 29, 19}, "Panel2"},
            {"Shape10", "TShape", {274, 268, 65, 1}, "Panel2"},
            {"Shape11", "TShape", {274, 324, 65, 1}, "Panel2"},
            {"Shape12", "TShape", {422, 294, 65, 1}, "Panel2"},
            {"Shape13", "TShape", {380, 216, 1, 33}, "Panel2"},
            {"Shape14", "TShape", {380, 350, 1, 33}, "Panel2"},
            {"Shape15", "TShape", {274, 264, 10, 10}, "Panel2"},
            {"Shape20", "TShape", {274, 320, 10, 10}, "Panel2"},
            {"Shape21", "TShape", {478, 290, 10, 10}, "Panel2"},
            {"StaticText2", "TStaticText", {272, 246, 17, 17}, "Panel2"},
            {"StaticText5", "TStaticText", {274, 302, 14, 17}, "Panel2"},
            {"VEp", "TVrStrEdit", {290, 246, 43, 21}, "Panel2"},
            {"VEm", "TVrStrEdit", {290, 302, 43, 21}, "Panel2"},
            {"Label13", "TLabel", {342, 196, 16, 13}, "Panel2"},
            {"Vpp", "TVrStrEdit", {365, 196, 34, 21}, "Panel2"},
            {"Label15", "TLabel", {346, 386, 13, 13}, "Panel2"},
            {"Vpm", "TVrStrEdit", {365, 382, 34, 21}, "Panel2"},
            {"StaticText9", "TStaticText", {318, 174, 152, 17}, "Panel2"},
            {"StaticText10", "TStaticText", {316, 404, 157, 17}, "Panel2"},
            {"StaticText13", "TStaticText", {464, 256, 85, 17}, "Panel2"},
            {"StaticText12", "TStaticText", {476, 274, 16, 17}, "Panel2"},
            {"Vs", "TVrStrEdit", {492, 284, 43, 21}, "Panel2"},
            {"Shape63", "TShape", {560, 244, 83, 79}, "Panel2"},
            {"StaticText32", "TStaticText", {568, 256, 68, 17}, "Panel2"},
            {"Vs_bin", "TVrStrEdit", {590, 284, 27, 21}, "Panel2"},
            {"btnmodif_polarisation", "TVrShadowButton", {494, 176, 175, 30}, "Panel2"},
            {"StaticText3", "TStaticText", {134, 234, 100, 17}, "Panel2"},
            {"Label9", "TLabel", {96, 236, 25, 13}, "Panel2"},
            {"Label10", "TLabel", {244, 238, 22, 13}, "Panel2"},
            {"VrEp", "TVrTrackBar", {92, 250, 175, 39}, "Panel2"},
            {"StaticText4", "TStaticText", {134, 292, 97, 17}, "Panel2"},
            {"Label11", "TLabel", {98, 296, 25, 13}, "Panel2"},
            {"Label12", "TLabel", {244, 296, 22, 13}, "Panel2"},
            {"VrEm", "TVrTrackBar", {92, 308, 175, 39}, "Panel2"},
        });
    }
    void controlsOfThePage()
    {
        QFETCH(TestKit::Placement, placement);
        TFicheCAN form;
        TestKit::expectPlaced(form.Panel2, placement);
    }

    void opensShowingTheInitialValues()
    {
        // Both sliders start at 0, so the inputs are equal and the output opens at 0 V rather than
        // at the 5 V of the positive bias box.
        TFicheCAN form;
        QCOMPARE(form.VrEp->position(), 0);
        QCOMPARE(form.VrEm->position(), 0);
        const struct
        {
            TVrStrEdit *box;
            const char *text;
        } boxes[] = {
            {form.VEp, "0 V"}, {form.VEm, "0 V"}, {form.Vpp, "5 V"},
            {form.Vpm, "0 V"}, {form.Vs, "0 V"},  {form.Vs_bin, "0"},
        };
        // All six boxes are results for the user to read, so each must refuse typing.
        for (const auto &b : boxes) {
            QCOMPARE(b.box->text(), QString::fromUtf8(b.text));
            QVERIFY(b.box->isReadOnly());
        }
        // The rows named "slider ends" and the equal rows at -15 and 15 in comparatorRule_data
        // rely on these limits.
        QCOMPARE(form.VrEp->minValue(), -15);
        QCOMPARE(form.VrEp->maxValue(), 15);
        QCOMPARE(form.VrEm->minValue(), -15);
        QCOMPARE(form.VrEm->maxValue(), 15);
        // The objectives' spaces survive the form description: two before
        // "ou", one closing the third line, and a last line of one space.
        const QStringList lines = form.ParamLabel4->lines();
        // A failed QCOMPARE leaves the test function, so this count also guards the indexing of
        // lines[2], lines[6] and lines[8] below.
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines[2].endsWith(QStringLiteral("linéaire  ou ")));
        QVERIFY(lines[6].startsWith(QStringLiteral("<I>Rappel:</I>l'A.O. est supposé parfait")));
        QCOMPARE(lines[8], QStringLiteral(" "));
    }

    void inputBoxesShowTheSliders()
    {
        TFicheCAN form;
        for (TVrTrackBar *slider : {form.VrEp, form.VrEm}) {
            TVrStrEdit *box = slider == form.VrEp ? form.VEp : form.VEm;
            // Each position differs from the one before it, so every drag is a real move. The
            // steps reach both ends and come back to 0 from either side, which shows that the sign
            // appears and disappears with the value.
            const struct
            {
                int position;
                const char *text;
            } steps[] = {{15, "15 V"}, {0, "0 V"}, {-15, "-15 V"}, {-3, "-3 V"}, {0, "0 V"}};
            for (const auto &s : steps) {
                dragSlider(slider, s.position);
                QCOMPARE(slider->position(), s.position);
                QCOMPARE(box->text(), QString::fromLatin1(s.text));
            }
        }
    }

    // The output saturates at the bias box's text when the inputs differ and
    // is 0 V when they are equal; the binary value follows the comparison.
    void comparatorRule_data()
    {
        // The first two columns are bias voltages, the next two slider positions, and the last two
        // the exact texts of the output and binary boxes.
        QTest::addColumn<int>("vPlus");
        QTest::addColumn<int>("vMinus");
        QTest::addColumn<int>("ePlus");
        QTest::addColumn<int>("eMinus");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("binary");
        // clang-format off
        QTest::newRow("E+ above, initial bias") << 5 << 0 << 1 << 0 << "5 V" << "1";
        // With the initial bias the lower rail is itself 0 V, so this output text looks the same
        // as for equal inputs.
        QTest::newRow("E+ below, initial bias") << 5 << 0 << -15 << -14 << "0 V" << "0";
        QTest::newRow("E+ above") << 12 << -12 << 3 << -2 << "12 V" << "1";
        QTest::newRow("E+ below") << 12 << -12 << -2 << 3 << "-12 V" << "0";
        QTest::newRow("equal at 7") << 12 << -12 << 7 << 7 << "0 V" << "0";
        QTest::newRow("equal at -15") << 12 << -12 << -15 << -15 << "0 V" << "0";
        QTest::newRow("equal at 15") << 15 << -15 << 15 << 15 << "0 V" << "0";
        QTest::newRow("slider ends, E+ above") << 15 << -15 << 15 << -15 << "15 V" << "1";
        QTest::newRow("slider ends, E+ below") << 15 << -15 << -15 << 15 << "-15 V" << "0";
        // Here the upper rail is 0 V: the output reads "0 V" while the binary value is 1. The
        // binary box must therefore come from comparing E+ with E-, not from whether the output
        // voltage is above zero.
        QTest::newRow("V+ at 0, E+ above") << 0 << -7 << 4 << 1 << "0 V" << "1";
        QTest::newRow("V+ at 0, E+ below") << 0 << -7 << 1 << 4 << "-7 V" << "0";
        QTest::newRow("both at 0, E+ above") << 0 << 0 << 4 << 1 << "0 V" << "1";
        // clang-format on
    }
    void comparatorRule()
    {
        QFETCH(int, vPlus);
        QFETCH(int, vMinus);
        QFETCH(int, ePlus);
        QFETCH(int, eMinus);
        QFETCH(QString, output);
        QFETCH(QString, binary);
        TFicheCAN form;
        TDlgPolarisation dialog;
        // Rows with 5 V and 0 V skip the dialog and so run on the texts the form opens with; the
        // others go through the dialog.
        if (vPlus != 5 || vMinus != 0)
            confirmBias(vPlus, vMinus);
        // The output is copied from these two boxes, so they are checked first: a wrong bias then
        // shows up here and not as a wrong comparison.
        QCOMPARE(form.Vpp->text(), QStringLiteral("%1 V").arg(vPlus));
        QCOMPARE(form.Vpm->text(), QStringLiteral("%1 V").arg(vMinus));
        // E- first: the last move of E+ must settle the output on its own.
        dragSlider(form.VrEm, eMinus);
        // In the row "equal at 7", E- at 7 against E+ at 0 has left -12 V, and this move must
        // bring the output to 0 V.
        dragSlider(form.VrEp, ePlus);
        QCOMPARE(form.Vs->text(), output);
        QCOMPARE(form.Vs_bin->text(), binary);
        // Moving E- last gives the same answer.
        dragSlider(form.VrEp, form.VrEp->minValue());
        // With both sliders at -15 the inputs are equal and the output returns to 0 V, so a rail
        // other than 0 V seen below must come from the second pair of moves.
        dragSlider(form.VrEm, form.VrEm->minValue());
        dragSlider(form.VrEp, ePlus);
        dragSlider(form.VrEm, eMinus);
        QCOMPARE(form.Vs->text(), output);
        QCOMPARE(form.Vs_bin->text(), binary);
    }

    // The output copies the bias box's text as it stands: nothing is parsed.
    void outputCopiesTheBiasTextAsItStands()
    {
        TFicheCAN form;
        TDlgPolarisation dialog;
        // The leading space, plus sign, decimal comma, no-break space and trailing words would not
        // survive being read as a number and formatted again.
        const QString plus = QStringLiteral(" +12,0 V\u00a0(max)");
        const QString minus = QStringLiteral("-7  V?");
        // Writing straight into the boxes goes round the dialog; the slider move that follows
        // makes the output read them.
        form.Vpp->setText(plus);
        form.Vpm->setText(minus);
        dragSlider(form.VrEp, 2);
        QCOMPARE(form.Vs->text(), plus);
        QCOMPARE(form.Vs_bin->text(), QStringLiteral("1"));
        // E- at 9 is now above E+ at 2, so the other box's text is copied, double space and
        // question mark included.
        dragSlider(form.VrEm, 9);
        QCOMPARE(form.Vs->text(), minus);
        QCOMPARE(form.Vs_bin->text(), QStringLiteral("0"));
    }

    // Through the page's own button and the dialog's modal loop: the output
    // follows the confirmed bias voltages at once, without a slider move.
    void confirmedBiasChangesTheOutputAtOnce()
    {
        TFicheCAN form;
        TDlgPolarisation dialog;
        form.show();
        form.PageControl1->setActivePageIndex(2);
        dragSlider(form.VrEp, 3);
        QCOMPARE(form.Vs->text(), QStringLiteral("5 V"));

        // Set inside the callback and checked after it: if the dialog had not opened modally, or
        // the callback had not run, it would still be false.
        bool wasModal = false;
        whileModal([&] {
            wasModal = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
            dragSlider(dialog.BarVp, 12);
            dragSlider(dialog.BarVm, -12);
            QCOMPARE(form.Vs->text(), QStringLiteral("5 V"));  // nothing reaches the page before OK
            QTest::mouseClick(dialog.btnModif, Qt::LeftButton);
        });
        clickFace(form.btnmodif_polarisation);
        QVERIFY(wasModal);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(form.Vpp->text(), QStringLiteral("12 V"));
        QCOMPARE(form.Vpm->text(), QStringLiteral("-12 V"));
        // E+ at 3 is still above E- at 0, so the output stays on the upper rail and only that
        // rail's text changes from 5 V to 12 V.
        QCOMPARE(form.Vs->text(), QStringLiteral("12 V"));
        QCOMPARE(form.Vs_bin->text(), QStringLiteral("1"));
        QCOMPARE(form.VrEp->position(), 3);
        QCOMPARE(form.VrEm->position(), 0);

        // E- at 5 passes E+ at 3, which brings in the other confirmed voltage.
        dragSlider(form.VrEm, 5);
        QCOMPARE(form.Vs->text(), QStringLiteral("-12 V"));
        QCOMPARE(form.Vs_bin->text(), QStringLiteral("0"));
        TestKit::saveScreenshot(&form, QStringLiteral("comparateur-12V"));
    }

    // Clicks that reach the main window through the window system, as a
    // person's would, are refused while the dialog is shown.
    void mainWindowTakesNoInputWhileTheDialogIsShown()
    {
        TFicheCAN form;
        TDlgPolarisation dialog;
        form.show();
        form.PageControl1->setActivePageIndex(2);
        // The clicks below go to the native window handle, so the window has to be on screen
        // before they are sent.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both points are mapped to form coordinates because the clicks are addressed to the
        // window, not to the slider or the button.
        const QPoint onTrack = form.VrEp->mapTo(&form, form.VrEp->pointForPosition(10));
        const QPoint onButton =
            form.btnmodif_polarisation->mapTo(&form, form.btnmodif_polarisation->faceRect().center());

        // Counts runs of the callback, so the check for 1 fails both when the dialog did not open
        // and when it opened again.
        int shown = 0;
        whileModal([&] {
            ++shown;
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, onTrack);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
            QCOMPARE(form.VrEp->position(), 0);
            // Closes the dialog so that the clickFace call below can return.
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        });
        clickFace(form.btnmodif_polarisation);
        QCOMPARE(shown, 1);  // the blocked click on the button opened nothing

        // The same click, once the dialog is gone, does reach the slider.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, onTrack);
        // The point was computed for position 10 and left the slider at 0 during the dialog, so
        // the refusal came from the modal state and not from a badly aimed click.
        QCOMPARE(form.VrEp->position(), 10);
        QCOMPARE(form.VEp->text(), QStringLiteral("10 V"));
    }

    void screenshot()
    {
        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(2);
        TestKit::saveScreenshot(&form, QStringLiteral("comparateur"));
        // The amplifier's body is white, its terminal dots navy, the binary
        // frame's inside the page's colour.
        QCOMPARE(TestKit::seenColor(form.Shape6, QPoint(70, 90)).rgb(), qRgb(255, 255, 255));
        QCOMPARE(TestKit::seenColor(form.Shape21, QPoint(5, 5)).rgb(), qRgb(0, 0, 128));
        // Each sample point keeps clear of the controls lying over its shape. This one is (564,
        // 314) on the panel, left of Vs_bin and below its last row at 304.
        QCOMPARE(TestKit::seenColor(form.Shape63, QPoint(4, 70)).rgb(), clInfoBk.resolve().rgb());
    }
};

VELTRANO_TEST_MAIN(TestComparator)
#include "tst_comparator.moc"
