#include "MailCatcher.h"
#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>

#include <functional>

// The keyboard path a screen-reader user has to the sliders: the boxes that
// show a slider's value move it with the arrow, page and Home/End keys, as
// the mouse would, and keep every other key as before; the access keys reach
// what Tab does not. And where a reader finds each character of a text on
// the screen. What Orca says is checked by the orca_lessons test, and what
// the bus carries by the a11y_bus test, both against the real program.
class TestAccessibility : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;
    TDlgPolarisation *dialog = nullptr;
    MailCatcher mail;

    void showPage(int index) const
    {
        form->PageControl1->setActivePageIndex(index);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    static QAccessibleInterface *node(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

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
    void initTestCase()
    {
        ValueText::setDecimalSeparator(QLatin1Char(','));
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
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

    // A value typed over a box that moves a slider holds once Enter sets
    // it: the slider moves there, as under the mouse, clamped to its ends,
    // and the box shows what the page writes. A text that is no number, or
    // the value already in force, leaves the slider and gives back its text.
    void typedValueSetWithEnter_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");  // the slider's, afterwards
        QTest::addColumn<QString>("shown");
        QTest::newRow("Vref, a number") << "ValeurRef"
                                        << "7" << 7 << "7 V";
        QTest::newRow("Vref, with its unit") << "ValeurRef"
                                             << "-12 V" << -12 << "-12 V";
        QTest::newRow("Vref, past its end") << "ValeurRef"
                                            << "35" << 20 << "20 V";
        QTest::newRow("R, in kilohms") << "ValeurR"
                                       << "15" << 15 << "15";
        QTest::newRow("converter's Vref, the user's decimals") << "AffichageVref"
                                                               << "7,6" << 8 << "8 V";
        QTest::newRow("no number") << "ValeurRef"
                                   << "0 V5" << 0 << "0 V";
        QTest::newRow("the value in force") << "AffichageVref"
                                            << "10" << 10 << "10 V";
    }
    void typedValueSetWithEnter()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QString, shown);
        auto *edit = qobject_cast<QLineEdit *>(control(box));
        auto *track = qobject_cast<TVrTrackBar *>(edit->property("accessibleShownSlider").value<QObject *>());
        QVERIFY(track);
        showPageOf(edit);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        const int before = track->position();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(track->position(), before);  // nothing holds before Enter
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(track->position(), position);
        QCOMPARE(edit->text(), shown);
        QVERIFY(edit->hasFocus());
    }

    // Typed and not set, a value is undone by Esc or by leaving the box,
    // with Tab or the mouse: the box shows the value in force again ("20
    // V", not "20 V5"), the slider never moved. Esc leaves the focus there.
    void typedValueGivenBack_data()
    {
        QTest::addColumn<int>("key");  // what leaves the typing; 0: a click on another box
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
        QTest::newRow("a click elsewhere") << 0;
    }
    void typedValueGivenBack()
    {
        QFETCH(int, key);
        showPage(1);
        TestKit::dragSlider(form->BarValeurRef, 20);
        QCOMPARE(form->ValeurRef->text(), QStringLiteral("20 V"));
        form->ValeurRef->setFocus();
        QTest::keyClick(form->ValeurRef, Qt::Key_End);
        QTest::keyClicks(form->ValeurRef, QStringLiteral("5"));
        QCOMPARE(form->ValeurRef->text(), QStringLiteral("20 V5"));
        if (key == 0)
            QTest::mouseClick(form->V4, Qt::LeftButton);
        else
            QTest::keyClick(form->ValeurRef, Qt::Key(key));
        QCOMPARE(form->ValeurRef->text(), QStringLiteral("20 V"));
        QCOMPARE(form->BarValeurRef->position(), 20);
        QCOMPARE(form->ValeurRef->hasFocus(), key == Qt::Key_Escape);
        // Given back, the box moves its slider from the value in force.
        form->ValeurRef->setFocus();
        QTest::keyClick(form->ValeurRef, Qt::Key_Down);
        QCOMPARE(form->ValeurRef->text(), QStringLiteral("19 V"));
    }

    // The sliders and the shadow button are still worked with the mouse only.
    // After a move from the keyboard, the result the page asks about is
    // said once the keys stop: a notice a reader hears, kept as the input's
    // description to be read again.
    void eachMoveAnswered_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Vref, the nodes") << "ValeurRef" << int(Qt::Key_Up) << 3
                                         << "Va 3 volts, Vb 2,1 volts, Vc 1,5 volts, Vd 0,9 volts, Ve 0,3 volts";
        QTest::newRow("R, the current") << "ValeurR" << int(Qt::Key_Down) << 1 << "courant 0 milliampères";
        QTest::newRow("E+, the output") << "VEp" << int(Qt::Key_Up) << 2 << "sortie Vs 5 volts, saturée en haut";
        QTest::newRow("E-, the output") << "VEm" << int(Qt::Key_Up) << 1 << "sortie Vs 0 volts, saturée en bas";
        QTest::newRow("decoder, levels and code")
            << "VrTrackBar" << int(Qt::Key_PageUp) << 3 << "niveaux A B C D : 0 0 0 1, code 001";
        QTest::newRow("U, code and switched comparators")
            << "VU" << int(Qt::Key_PageUp) << 2 << "code N 001, comparateur D à 1";
        QTest::newRow("U held down: one answer, at the end") << "VU" << int(Qt::Key_Up) << 100
                                                             << "code N 100, comparateur A à 1, comparateur B à 1, "
                                                                "comparateur C à 1, comparateur D à 1";
    }
    void eachMoveAnswered()
    {
        QFETCH(QString, input);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(QString, answer);
        QWidget *w = control(input);
        showPageOf(w);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        // Each answer is the notice shown once more.
        struct Shows : QObject
        {
            int count = 0;
            bool eventFilter(QObject *watched, QEvent *e) override
            {
                if (e->type() == QEvent::Show && watched->objectName() == QLatin1String("accessibleNotice"))
                    ++count;
                return false;
            }
        } shows;
        qApp->installEventFilter(&shows);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(w, Qt::Key(key));
        QTRY_COMPARE(shows.count, 1);
        qApp->removeEventFilter(&shows);
        auto *notice = form->findChild<QWidget *>(QStringLiteral("accessibleNotice"));
        QVERIFY(notice);
        QCOMPARE(node(notice)->role(), QAccessible::Notification);
        QCOMPARE(node(notice)->text(QAccessible::Name), answer);
        QVERIFY2(node(w)->text(QAccessible::Description).endsWith(answer),
                 qPrintable(node(w)->text(QAccessible::Description)));
    }

    void slidersAndShadowButtonTakeNoFocus()
    {
        for (QWidget *root : {static_cast<QWidget *>(form), static_cast<QWidget *>(dialog)}) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (qobject_cast<TVrTrackBar *>(w) || qobject_cast<TVrShadowButton *>(w))
                    QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
            }
        }
    }

    // Each key works only while its page is shown, as its control is seen.
    void accessKeys()
    {
        showPage(1);
        QTest::keyClick(form, Qt::Key_E, Qt::AltModifier);
        QTest::keyClick(form, Qt::Key_M, Qt::AltModifier);
        QVERIFY(mail.asked.isEmpty());
        QVERIFY(!dialog->isVisible());

        showPage(0);
        QTest::keyClick(form, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(mail.asked.size(), 1);
        QCOMPARE(mail.asked.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(form->VrWebLabel1->property("accessibleAccessKey").toString(), QStringLiteral("Alt+E"));
    }

    // Alt+M opens the bias dialog with OK focused at every opening, and the
    // focus comes back to the box it left, whether by OK or by Esc.
    void biasDialogFromTheKeyboard()
    {
        showPage(2);
        form->VEp->setFocus();
        QStringList focusedInDialog;
        for (const int leave : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            // Answered from inside the dialog's own event loop, once it is up.
            std::function<void()> answer;
            answer = [&, leave] {
                if (QApplication::activeModalWidget() != dialog || !dialog->isActiveWindow()) {
                    QTimer::singleShot(10, dialog, answer);
                    return;
                }
                QWidget *focused = QApplication::focusWidget();
                focusedInDialog.append(focused ? focused->objectName() : QString());
                QTest::keyClick(focused ? focused : dialog, Qt::Key(leave));
            };
            QTimer::singleShot(0, dialog, answer);
            QTest::keyClick(form->VEp, Qt::Key_M, Qt::AltModifier);
            QVERIFY(!dialog->isVisible());
            QTRY_VERIFY(form->VEp->hasFocus());
        }
        QCOMPARE(focusedInDialog, QStringList({"btnModif", "btnModif"}));
    }

    // The decoder's input shows its value in no box: Alt+E gives it the
    // focus, the slider keys move it, and the page follows as under the mouse.
    void decoderInputFromTheKeyboard()
    {
        showPage(3);
        QTest::keyClick(form, Qt::Key_E, Qt::AltModifier);
        QVERIFY(form->VrTrackBar->hasFocus());
        QSignalSpy changes(form->VrTrackBar, &TVrTrackBar::Change);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(form->VrTrackBar, Qt::Key_PageUp);
        QCOMPARE(form->VrTrackBar->position(), 150);
        QCOMPARE(changes.size(), 3);
        QCOMPARE(form->LabelD->caption(), QStringLiteral("1"));
        QCOMPARE(form->LabelC->caption(), QStringLiteral("0"));
        QTest::keyClick(form->VrTrackBar, Qt::Key_End);
        QCOMPARE(form->VrCounter1->shownText(), QStringLiteral("100"));
    }

    // Reached with Tab a box shows its text unselected, so that a reader says
    // it once; the text is still there to select and copy.
    void tabLeavesTheTextUnselected()
    {
        showPage(1);
        form->ValeurRef->setFocus();
        QTest::keyClick(form->ValeurRef, Qt::Key_Tab);
        QVERIFY(form->V5->hasFocus());
        QVERIFY(!form->V5->hasSelectedText());
        QTest::keyClick(form->V5, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(form->V5->selectedText(), form->V5->text());
    }

    // One tab list, the tab row, with a tab for each page; a page's controls
    // are met only while it is shown.
    void oneTabListOfSixPages()
    {
        QAccessibleInterface *list = node(form->PageControl1->tabBar());
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), 6);
        QCOMPARE(list->parent()->role(), QAccessible::Window);
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names.append(list->child(i)->text(QAccessible::Name));
        QCOMPARE(names, QStringList({"Présentation", "Pont de résistance", "Comparateur", "Décodeur", "Montage complet",
                                     "Quitter"}));
        showPage(3);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *tab = list->child(i);
            QVERIFY2(!tab->state().invisible, qPrintable(tab->text(QAccessible::Name)));
            QCOMPARE(tab->childCount() > 0, i == 3);
            QVERIFY(tab->rect().intersects(
                QRect(form->PageControl1->tabBar()->mapToGlobal(QPoint(0, 0)), form->PageControl1->tabBar()->size())));
        }
        QCOMPARE(node(form->ParamLabel5)->parent()->object(), form->Tabdecodeur);
    }

    void textsStandWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("caption") << "StaticText30";
        QTest::newRow("level") << "LabelA";
        QTest::newRow("dot") << "ShapeA";
        QTest::newRow("counter") << "VrCounter1";
        QTest::newRow("box") << "V5";
        QTest::newRow("spin box with its unit") << "ValeurR";
        QTest::newRow("slider") << "BarValeurRef";
        QTest::newRow("meter") << "Amperemetre";
        QTest::newRow("text panel") << "ParamLabel5";
    }

    // Every character lies inside its control, each after the one before on
    // its line or on a line below; a text is read as its words, its name
    // left empty so that a reader does not say the name in its place.
    void textsStandWhereTheyAreDrawn()
    {
        QFETCH(QString, name);
        QWidget *w = control(name);
        showPageOf(w);
        QAccessibleInterface *n = node(w);
        QAccessibleTextInterface *text = n->textInterface();
        QVERIFY(text);
        QVERIFY(text->characterCount() > 0);
        if (n->role() == QAccessible::StaticText)
            QVERIFY(n->text(QAccessible::Name).isEmpty());
        const QRect area(w->mapToGlobal(QPoint(0, 0)), w->size());
        QRect before;
        for (int i = 0; i < text->characterCount(); ++i) {
            const QRect r = text->characterRect(i);
            QVERIFY2(r.isValid() && area.adjusted(0, 0, 1, 0).contains(r), qPrintable(QString::number(i)));
            if (before.isValid())
                QVERIFY2(r.left() >= before.left() || r.top() >= before.bottom(), qPrintable(QString::number(i)));
            if (n->role() == QAccessible::StaticText)
                QCOMPARE(text->offsetAtPoint(r.center()), i);
            before = r;
        }
    }

    // A text panel reads line by line as it is set: two lines apart.
    void textPanelReadsLineByLine()
    {
        showPage(3);
        QAccessibleTextInterface *text = node(form->ParamLabel5)->textInterface();
        const QString all = text->text(0, text->characterCount());
        QVERIFY(all.startsWith(QStringLiteral("Objectif:\n")));
        const int second = int(all.indexOf(QLatin1Char('\n'))) + 1;
        QVERIFY(text->characterRect(second).top() > text->characterRect(0).bottom());
    }
};

VELTRANO_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
