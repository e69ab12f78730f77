/*
 * Moves sliders on four pages of the main form and in the bias dialog, then compares what the
 * controls report with fixed texts. Each test gets its own shown form from init(). The page tests
 * choose a page, move its sliders and hand rows to expectHeard(), which finds each widget through
 * control() and questions it through said(). The decimal separator is shared by the whole run.
 */
#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QAccessible>

// What a screen reader hears: every box, counter, logic dot, slider and the
// meter has a name and tells what it shows, read through the same accessible
// interfaces the desktop's reader asks, after moving the sliders by mouse.
class TestAccessibility : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;

    // qFatal() ends the whole program, so callers can use the result without a null check. Qt
    // keeps ownership of the interface; nothing here may delete it.
    static QAccessibleInterface *iface(QWidget *control)
    {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(control);
        if (!i)
            qFatal("no accessible interface for %s", qPrintable(control->objectName()));
        return i;
    }
    static QString said(QWidget *control, QAccessible::Text what) { return iface(control)->text(what); }

    QWidget *control(const QString &name) const
    {
        // The search covers every level below the form, whichever page is shown, but not the bias
        // dialog, whose widgets comparatorPage() has to pass directly.
        auto *w = form->findChild<QWidget *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    // Each row: object name, the name a reader says, the value it says.
    void expectHeard(const QList<QStringList> &rows) const
    {
        for (const QStringList &row : rows) {
            QWidget *w = control(row.at(0));
            // A failed check returns from this helper only: later rows are skipped, yet the
            // calling test still runs its next lines.
            QVERIFY2(said(w, QAccessible::Name) == row.at(1),
                     qPrintable(row.at(0) + QStringLiteral(" is named ") + said(w, QAccessible::Name)));
            QVERIFY2(said(w, QAccessible::Value) == row.at(2),
                     qPrintable(row.at(0) + QStringLiteral(" says ") + said(w, QAccessible::Value)));
        }
    }

    void drag(const char *slider, int position) const
    {
        TestKit::dragSlider(form->findChild<TVrTrackBar *>(QLatin1String(slider)), position);
    }

private slots:
    // Runs once, before the first test; expected texts such as "1,2 V" depend on the comma.
    void initTestCase() { ValueText::setDecimalSeparator(QLatin1Char(',')); }
    void init()
    {
        form = new TFicheCAN;
        form->show();
    }
    void cleanup() { delete form; }

    // A control without a name is read as a bare number; none may be left.
    void everyReadoutHasAName()
    {
        TDlgPolarisation dialog;
        QList<QWidget *> readouts;
        for (QWidget *root : {static_cast<QWidget *>(form), static_cast<QWidget *>(&dialog)}) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (qobject_cast<TVrStrEdit *>(w) || qobject_cast<TVrCounter *>(w) || qobject_cast<TVrTrackBar *>(w)
                    || qobject_cast<TVrAngularMeter *>(w))
                    readouts.append(w);
            }
        }
        // The logic dots are not of the four types searched above, so they are added by name:
        // seven, each also with a trailing f, make 14.
        for (const char *dot : {"ShapeA", "ShapeB", "ShapeC", "ShapeD", "ShapeE0", "ShapeE1", "ShapeE2"}) {
            readouts.append(control(QLatin1String(dot)));
            readouts.append(control(QLatin1String(dot) + QLatin1Char('f')));
        }
        // Were the search to find nothing, the loop below would pass without checking much. The 14
        // dots cannot reach this limit alone: at least 27 readouts must come from the type search.
        QVERIFY(readouts.size() > 40);
        for (QWidget *w : readouts) {
            QVERIFY2(!said(w, QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName() + QStringLiteral(" has no name")));
            QVERIFY2(!said(w, QAccessible::Value).isEmpty(),
                     qPrintable(w->objectName() + QStringLiteral(" says nothing")));
        }
    }

    void bridgePage()
    {
        form->PageControl1->setActivePageIndex(1);
        drag("BarValeurRef", 12);
        drag("BarResistance", 4);
        // With Vréf at 12 V, Vc is half of it and Ve a tenth. The 0,6 mA is what 12 V drives
        // through 20 kΩ, five times the R set above.
        expectHeard({
            {"BarValeurRef", "Vréf", "12 V"},
            {"BarResistance", "R", "4 kΩ"},
            {"ValeurRef", "Vréf", "12 V"},
            {"ValeurR", "R (en kΩ)", "4"},
            {"V5", "Va", "12 V"},
            {"V3", "Vc", "6 V"},
            {"V1", "Ve", "1,2 V"},
            {"AffichagemA", "Courant", "0,6 mA"},
            {"Amperemetre", "Ampèremètre", "0,6 mA"},
        });
        auto *meter = iface(control(QStringLiteral("Amperemetre")))->valueInterface();
        // valueInterface() is null for a control that offers no numeric value, so this check must
        // precede the calls below.
        QVERIFY(meter);
        QCOMPARE(meter->currentValue().toDouble(), 0.6);
        QCOMPARE(meter->minimumValue().toInt(), -5);
        QCOMPARE(meter->maximumValue().toInt(), 5);
    }

    void decoderPage()
    {
        form->PageControl1->setActivePageIndex(3);
        TestKit::clickTrack(form->VrTrackBar, 600);
        // 600 lies in the range 501 to 750, where B, C and D are lit and A is dark. Three lit
        // levels make binary 011, so E0 and E1 are 1 and E2 is 0.
        expectHeard({
            {"VrTrackBar", "Entrée", "600"},
            {"ShapeA", "Voyant A", "0"},
            {"ShapeB", "Voyant B", "1"},
            {"ShapeD", "Voyant D", "1"},
            {"VrNumEdit0", "E0", "1"},
            {"VrNumEdit1", "E1", "1"},
            {"VrNumEdit2", "E2", "0"},
            {"ShapeE0", "Voyant E0", "1"},
            {"ShapeE2", "Voyant E2", "0"},
            {"VrCounter1", "Valeur binaire", "011"},
        });
        // The level labels say their caption.
        QCOMPARE(said(form->LabelA, QAccessible::Name), QStringLiteral("0"));
        QCOMPARE(said(form->LabelB, QAccessible::Name), QStringLiteral("1"));
        // A static text's value is not spoken; its description carries it.
        QCOMPARE(said(form->VrCounter1, QAccessible::Description), QStringLiteral("011"));
    }

    void comparatorPage()
    {
        form->PageControl1->setActivePageIndex(2);
        drag("VrEp", 5);
        drag("VrEm", -3);
        // E+ at 5 V is above E- at -3 V, so Vs goes to the upper supply, 5 V, and its binary box
        // shows 1.
        expectHeard({
            {"VrEp", "E+", "5 V"},
            {"VrEm", "E-", "-3 V"},
            {"VEp", "E+", "5 V"},
            {"VEm", "E-", "-3 V"},
            {"Vpp", "V+", "5 V"},
            {"Vpm", "V-", "0 V"},
            {"Vs", "Vs", "5 V"},
            {"Vs_bin", "Valeur binaire", "1"},
        });
        TDlgPolarisation dialog;
        TestKit::dragSlider(dialog.BarVp, 12);
        TestKit::dragSlider(dialog.BarVm, -12);
        for (auto [control, name, value] : {std::tuple<QWidget *, QString, QString>{dialog.BarVp, "V+", "12 V"},
                                            {dialog.BarVm, "V-", "-12 V"},
                                            {dialog.Vpp_new, "V+", "12 V"},
                                            {dialog.Vpm_new, "V-", "-12 V"}}) {
            QCOMPARE(said(control, QAccessible::Name), name);
            QCOMPARE(said(control, QAccessible::Value), value);
        }
    }

    // U is counted in tenths of a volt: the reader says volts.
    void converterPage()
    {
        form->PageControl1->setActivePageIndex(4);
        drag("TrackVRef", 12);
        drag("VrTrackU", 65);
        // Va is 0,7 of the 12 V reference and Vd 0,1 of it. U at 6,5 V stays below Va, so A is
        // dark while B is lit.
        expectHeard({
            {"TrackVRef", "Vréf", "12 V"},
            {"VrTrackU", "U", "6,5 V"},
            {"AffichageVref", "Vréf", "12 V"},
            {"VU", "U", "6,5 V"},
            {"Va", "Va", "8,4 V"},
            {"Vd", "Vd", "1,2 V"},
            {"ShapeAf", "Voyant A", "0"},
            {"ShapeBf", "Voyant B", "1"},
            {"VrE0f", "E0", "1"},
            {"ShapeE2f", "Voyant E2", "0"},
            {"VrE0E1E2f", "Valeur binaire", "011"},
        });
        QAccessibleInterface *u = iface(form->VrTrackU);
        QCOMPARE(u->role(), QAccessible::Slider);
        QAccessibleValueInterface *value = u->valueInterface();
        QVERIFY(value);
        // The numbers are in volts too: position 65 reads as 6.5, one position is a step of 0.1,
        // and the maximum equals the Vréf of 12 V set above.
        QCOMPARE(value->currentValue().toDouble(), 6.5);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), 12.0);
        QCOMPARE(value->minimumStepSize().toDouble(), 0.1);
        // The sliders are worked with the mouse only, a reader included.
        value->setCurrentValue(2.0);
        // Had the call been obeyed, 2.0 V would have put the slider at position 20.
        QCOMPARE(form->VrTrackU->position(), 65);
    }
};

VELTRANO_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
