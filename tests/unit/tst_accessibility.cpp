#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QSignalSpy>

// The keyboard path a screen-reader user has to the sliders: the boxes that
// show a slider's value move it with the arrow, page and Home/End keys, as
// the mouse would, and keep every other key as before. What a reader hears
// through the bus is checked by the a11y_bus test against the real program.
class TestAccessibility : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;
    TDlgPolarisation *dialog = nullptr;

    QWidget *control(const QString &name) const
    {
        QWidget *w = form->findChild<QWidget *>(name);
        if (!w)
            w = dialog->findChild<QWidget *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    void showPageOf(QWidget *w) const
    {
        for (int i = 0; i < form->PageControl1->count(); ++i)
            if (form->PageControl1->widget(i)->isAncestorOf(w))
                form->PageControl1->setActivePageIndex(i);
    }

private slots:
    void initTestCase() { ValueText::setDecimalSeparator(QLatin1Char(',')); }
    void init()
    {
        form = new TFicheCAN;
        dialog = new TDlgPolarisation;
        form->show();
    }
    void cleanup()
    {
        delete dialog;
        delete form;
    }

    void keysMoveTheSlider_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shown");  // the box's text afterwards
        // One step, one tick interval (Frequency), the ends; clamped as under the mouse.
        QTest::newRow("Vréf up") << "ValeurRef"
                                 << "BarValeurRef" << 0 << int(Qt::Key_Up) << 1 << "1 V";
        QTest::newRow("Vréf down at the end") << "ValeurRef"
                                              << "BarValeurRef" << -20 << int(Qt::Key_Down) << -20 << "-20 V";
        QTest::newRow("Vréf page up") << "ValeurRef"
                                      << "BarValeurRef" << 0 << int(Qt::Key_PageUp) << 2 << "2 V";
        QTest::newRow("Vréf page up near the end") << "ValeurRef"
                                                   << "BarValeurRef" << 19 << int(Qt::Key_PageUp) << 20 << "20 V";
        QTest::newRow("Vréf end") << "ValeurRef"
                                  << "BarValeurRef" << -3 << int(Qt::Key_End) << 20 << "20 V";
        QTest::newRow("R home") << "ValeurR"
                                << "BarResistance" << 10 << int(Qt::Key_Home) << 1 << "1";
        QTest::newRow("R page down") << "ValeurR"
                                     << "BarResistance" << 10 << int(Qt::Key_PageDown) << 8 << "8";
        QTest::newRow("E+ up at the end") << "VEp"
                                          << "VrEp" << 15 << int(Qt::Key_Up) << 15 << "15 V";
        QTest::newRow("E- down") << "VEm"
                                 << "VrEm" << 0 << int(Qt::Key_Down) << -1 << "-1 V";
        QTest::newRow("converter Vréf page up") << "AffichageVref"
                                                << "TrackVRef" << 10 << int(Qt::Key_PageUp) << 11 << "11 V";
        QTest::newRow("U up, in tenths") << "VU"
                                         << "VrTrackU" << 0 << int(Qt::Key_Up) << 1 << "0,1 V";
        QTest::newRow("U end") << "VU"
                               << "VrTrackU" << 0 << int(Qt::Key_End) << 100 << "10 V";
        QTest::newRow("dialog V+ down") << "Vpp_new"
                                        << "BarVp" << 5 << int(Qt::Key_Down) << 4 << "4 V";
        QTest::newRow("dialog V- home") << "Vpm_new"
                                        << "BarVm" << 0 << int(Qt::Key_Home) << -15 << "-15 V";
    }

    // The key runs the slider's Change event and handler once, exactly as
    // a move of the thumb does, and never for a position it already has.
    void keysMoveTheSlider()
    {
        QFETCH(QString, box);
        QFETCH(QString, slider);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(QString, shown);
        auto *track = qobject_cast<TVrTrackBar *>(control(slider));
        auto *edit = qobject_cast<QLineEdit *>(control(box));
        QVERIFY(track && edit);
        QWidget *window = track->window();
        if (window == dialog)
            dialog->show();
        else
            showPageOf(track);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        TestKit::dragSlider(track, from);
        QCOMPARE(track->position(), from);
        QSignalSpy changes(track, &TVrTrackBar::Change);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(track->position(), to);
        QCOMPARE(changes.size(), from == to ? 0 : 1);
        QCOMPARE(edit->text(), shown);
        QVERIFY(edit->hasFocus());
    }

    // Typing and the keys with a modifier stay the box's: the slider stays put.
    void otherKeysStayTheBoxs()
    {
        form->PageControl1->setActivePageIndex(1);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->ValeurRef->setFocus();
        form->ValeurRef->setCursorPosition(0);
        QTest::keyClicks(form->ValeurRef, QStringLiteral("7"));
        QCOMPARE(form->ValeurRef->text(), QStringLiteral("70 V"));
        QTest::keyClick(form->ValeurRef, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(form->ValeurRef->selectedText(), QStringLiteral("7"));
        QCOMPARE(form->BarValeurRef->position(), 0);
        QTest::keyClick(form->ValeurRef, Qt::Key_Tab);
        QVERIFY(form->V5->hasFocus());
    }

    // The sliders and the shadow button are still worked with the mouse only.
    void slidersAndShadowButtonTakeNoFocus()
    {
        for (QWidget *root : {static_cast<QWidget *>(form), static_cast<QWidget *>(dialog)}) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (qobject_cast<TVrTrackBar *>(w) || qobject_cast<TVrShadowButton *>(w))
                    QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
            }
        }
    }
};

VELTRANO_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
