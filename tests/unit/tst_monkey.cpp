/*
 * Sends a TFicheCAN window and a TDlgPolarisation dialog a seeded stream of mouse and keyboard
 * events, and after each step recomputes from the slider positions what the boxes, dots and needle
 * must show. One generator makes all the choices, so adding, removing or reordering a draw changes
 * everything a given seed plays from there on. The dialog is driven from inside its own modal
 * loop: its Show event queues the driver, which shares the generator, the event counter and the
 * failure text with the outer loop. The first broken invariant is kept, stops both loops and is
 * reported with the values that replay it.
 */
#include "Comparator.h"
#include "Converter.h"
#include "DecoderDisplay.h"
#include "Divider.h"
#include "TApplication.h"
#include "TLabel.h"
#include "TShape.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrNumEdit.h"
#include "TVrShadowButton.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QApplication>
#include <QClipboard>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

// A monkey at the keyboard and the mouse: a seeded stream of real input
// events on the main window and the bias dialog, with every page's
// invariants checked after each event. A failure names the seed and the
// event, so the same stream can be played again:
//   VELTRANO_MONKEY_SEED=<seed> VELTRANO_MONKEY_EVENTS=<count> tst_monkey
namespace {

using ValueText::integer;
using ValueText::integerVolts;
using ValueText::milliamperes;
using ValueText::realVolts;

// Falls back when the variable is unset or is not a plain unsigned number, since the conversion
// then clears ok. An explicit 0 is kept: an event count of 0 runs the start check alone.
quint64 environmentNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What a display group shows differs from the state's row: the first
// difference, or nothing.
QString groupMismatch(const DecoderDisplay &group, DecoderState state)
{
    // The expected row comes from the state alone, so captions, dots, output boxes and counter are
    // each held to the same source.
    const DecoderRow row = decoderRow(state);
    const auto colour = [](bool on) { return on ? TColor(clRed) : TColor(clWhite); };
    for (size_t i = 0; i < 4; ++i) {
        if (group.levels[i]->caption() != (row.inputs[i] ? u"1" : u"0"))
            return group.levels[i]->objectName() + " shows " + group.levels[i]->caption();
        // The dots are checked apart from the captions: a right digit beside a dot of the wrong
        // colour still fails.
        if (!(group.inputDots[i]->brushColor() == colour(row.inputs[i])))
            return group.inputDots[i]->objectName() + " has the wrong colour";
    }
    for (size_t bit = 0; bit < 3; ++bit) {
        if (group.outputs[bit]->text() != QString::number(row.outputs[bit]))
            return group.outputs[bit]->objectName() + " shows " + group.outputs[bit]->text();
        if (!(group.outputDots[bit]->brushColor() == colour(row.outputs[bit])))
            return group.outputDots[bit]->objectName() + " has the wrong colour";
    }
    if (group.counter->value() != row.counter)
        return group.counter->objectName() + " shows " + QString::number(group.counter->value());
    return {};
}

// Borrows the box and lives no longer than the boxMismatch call it is listed in.
struct BoxCheck
{
    const QLineEdit *box;
    QString expected;
};

// The first box (not typed into since the program last wrote it) whose text
// is not what the sliders give.
QString boxMismatch(std::initializer_list<BoxCheck> checks)
{
    // A user's edit sets isModified and setText clears it, so typed text is let through until the
    // program writes the box again. The report cuts the text at 40 characters because a paste can
    // put in thousands. The three texts go in through one arg call, so a "%3" typed in a box is
    // not taken for a marker.
    for (const BoxCheck &c : checks)
        if (!c.box->isModified() && c.box->text() != c.expected)
            return QStringLiteral("%1 shows \"%2\", not \"%3\"")
                .arg(c.box->objectName(), c.box->text().left(40), c.expected);
    return {};
}

}  // namespace

// Holds the state shared by the outer loop and the dialog's driver, which runs nested inside one
// of the outer loop's events.
class TestMonkey : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;
    // The driver starts only when this very instance receives a Show event.
    TDlgPolarisation *dialog = nullptr;
    QRandomGenerator random;
    quint64 seed = 0;
    // Counts the events of both loops, so what happens in the dialog uses up the main loop's
    // budget too.
    quint64 eventNumber = 0;
    QString failure;                            // the first broken invariant, with where it broke
    // Until a bridge slider first reports a change, the current box and the needle are left out of
    // the checks.
    bool bridgeWritten = false;                 // the bridge's current box has left its fixed initial text
    bool inputWritten = false;                  // so has the converter's U box
    // A QPointer, so it turns null by itself if the window is destroyed while the button is down.
    QPointer<QWindow> heldIn;                   // a mouse button is down in this window...
    Qt::MouseButton heldButton = Qt::NoButton;  // ...this one...
    QPoint held;                                // ...and went down here
    // Counts the ways out picked at the end of driveDialog; a dialog left earlier by a random key
    // is not in it.
    QMap<QString, int> exits;                   // how the dialog was left, for the log

    // Gives 0 to n - 1, so n must be positive: below(4) is 0, 1, 2 or 3.
    int below(int n) { return int(random.bounded(quint32(n))); }
    // chance(85) holds for draws 0 to 84.
    bool chance(int percent) { return below(100) < percent; }

    // Checks all the pages whichever tab is in front, and returns the first difference or an empty
    // string. It draws nothing from the generator, so checks can be added here without changing
    // what a seed plays.
    QString mismatch() const
    {
        const TFicheCAN &f = *form;
        // Decoder page.
        if (QString m = groupMismatch(f.decoderGroup(), Decoder::stateAt(f.VrTrackBar->position())); !m.isEmpty())
            return "decoder page: " + m;

        // Complete converter: thresholds follow the reference, the group follows U.
        const int ref = f.TrackVRef->position();
        // The comparison is exact, without tolerance: the form's stored values must be the very
        // doubles this function gives for the slider's reference.
        const Converter::Thresholds thresholds = Converter::thresholds(ref);
        if (f.TensionRef != ref || f.TensionA != thresholds.a || f.TensionB != thresholds.b
            || f.TensionC != thresholds.c || f.TensionD != thresholds.d)
            return QStringLiteral("converter: thresholds %1 %2 %3 %4 for a reference of %5 V")
                .arg(f.TensionA)
                .arg(f.TensionB)
                .arg(f.TensionC)
                .arg(f.TensionD)
                .arg(ref);
        // The reference also sets how far the U slider can go, so a change of reference must bring
        // a new maximum with it.
        if (f.VrTrackU->maxValue() != Converter::inputSteps(ref))
            return QStringLiteral("converter: input range %1 for a reference of %2 V")
                .arg(f.VrTrackU->maxValue())
                .arg(ref);
        const double U = Converter::inputVolts(f.VrTrackU->position());
        if (QString m = groupMismatch(f.finalGroup(), Converter::state(U, thresholds)); !m.isEmpty())
            return QStringLiteral("converter at U = %1 V: ").arg(U) + m;
        // The stored thresholds were matched just above, so they can serve here as the expected
        // texts.
        if (QString m = boxMismatch({{f.AffichageVref, integerVolts(ref)},
                                     {f.Va, realVolts(f.TensionA)},
                                     {f.Vb, realVolts(f.TensionB)},
                                     {f.Vc, realVolts(f.TensionC)},
                                     {f.Vd, realVolts(f.TensionD)}});
            !m.isEmpty())
            return "converter: " + m;
        // Compared without regard to isModified, unlike the threshold boxes: any other text in it
        // is a mismatch.
        if (inputWritten && f.VU->text() != realVolts(U))
            return "converter: VU shows " + f.VU->text();

        // Comparator.
        const int ep = f.VrEp->position(), em = f.VrEm->position();
        const Comparator::Output output = Comparator::output(ep, em);
        // At a rail, Vs must repeat the text of that rail's bias box, so a bias confirmed in the
        // dialog has to reach the output as well. Between the rails it reads "0 V".
        const QString vs = output == Comparator::Output::PositiveRail   ? f.Vpp->text()
                           : output == Comparator::Output::NegativeRail ? f.Vpm->text()
                                                                        : QStringLiteral("0 V");
        const QString bin = Comparator::level(output) ? QStringLiteral("1") : QStringLiteral("0");
        if (f.Vs->text() != vs || f.Vs_bin->text() != bin)
            return QStringLiteral("comparator: E+ %1, E- %2 gives Vs \"%3\" and \"%4\"")
                .arg(ep)
                .arg(em)
                .arg(f.Vs->text(), f.Vs_bin->text());
        if (f.VEp->text() != integerVolts(ep) || f.VEm->text() != integerVolts(em))
            return "comparator: input boxes " + f.VEp->text() + ", " + f.VEm->text();

        // Resistor bridge.
        const int p = f.BarValeurRef->position(), r = f.BarResistance->position();
        const long double current = Divider::currentMilliamperes(p, r);
        // ValeurRef and V5 both show the full reference; the four taps below it are computed from
        // the same position.
        if (QString m = boxMismatch({{f.ValeurRef, integerVolts(p)},
                                     {f.V5, integerVolts(p)},
                                     {f.V4, realVolts(Divider::tapVolts(p, Divider::A))},
                                     {f.V3, realVolts(Divider::tapVolts(p, Divider::B))},
                                     {f.V2, realVolts(Divider::tapVolts(p, Divider::C))},
                                     {f.V1, realVolts(Divider::tapVolts(p, Divider::D))},
                                     {f.ValeurR, integer(r)}});
            !m.isEmpty())
            return "bridge: " + m;
        if (bridgeWritten) {
            if (QString m = boxMismatch({{f.AffichagemA, milliamperes(current)}}); !m.isEmpty())
                return "bridge: " + m;
            // The needle stops at the ends of its scale, so the current is clamped before
            // comparing, while the box above must show it unclamped.
            if (f.Amperemetre->position()
                != qBound(double(f.Amperemetre->minValue()), double(current), double(f.Amperemetre->maxValue())))
                return QStringLiteral("bridge: needle at %1 for %2 mA")
                    .arg(f.Amperemetre->position())
                    .arg(double(current));
        }

        // The dialog's own boxes follow its sliders.
        if (dialog->Vpp_new->text() != integerVolts(dialog->BarVp->position())
            || dialog->Vpm_new->text() != integerVolts(dialog->BarVm->position()))
            return "dialog: " + dialog->Vpp_new->text() + ", " + dialog->Vpm_new->text();
        // The monkey avoids the quitting tab, so a hidden form means that some other input closed
        // it.
        if (!form->isVisible())
            return QStringLiteral("the main window closed");
        return {};
    }

    void check(const char *what)
    {
        // Keeps the first failure: later ones may only follow from it, and would name the wrong
        // event.
        if (!failure.isEmpty())
            return;
        if (const QString m = mismatch(); !m.isEmpty())
            failure = QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(eventNumber).arg(what, m);
    }

    // A random point of a window, or of one of its controls.
    QPoint somewhere(QWidget *window)
    {
        // Six times in ten aims at a control, so that small ones get hit too. A hidden or empty
        // control, such as one on another page, falls through to a point anywhere in the window.
        // The draw depends on how many child widgets there are, so adding a control changes what a
        // seed plays.
        if (chance(60)) {
            const QList<QWidget *> controls = window->findChildren<QWidget *>();
            QWidget *c = controls.at(below(int(controls.size())));
            if (c->isVisible() && c->width() > 0 && c->height() > 0)
                return c->mapTo(window, QPoint(below(c->width()), below(c->height())));
        }
        // Braces evaluate from left to right, so x is drawn before y with every compiler.
        return {below(window->width()), below(window->height())};
    }

    // The "Quitter" tab is the one place the monkey must not click.
    bool onQuitTab(QPoint at) const
    {
        // Index 5 is the sixth tab. Its rectangle is in the tab bar's coordinates, so the form's
        // point is mapped there first.
        QTabBar *bar = form->PageControl1->tabBar();
        return bar->tabRect(5).contains(bar->mapFrom(form, at));
    }

    // Lets go of a held button where it went down.
    void releaseHeld()
    {
        // The press point has already passed the check against the "Quitter" tab, and the button
        // must be the one that was pressed.
        if (heldIn)
            QTest::mouseRelease(heldIn, heldButton, Qt::NoModifier, held);
        heldIn = nullptr;
    }

    // Presses, moves (drags while a button is down) and releases.
    void mouse(QWidget *window)
    {
        // A button held in the other window is let go there first, so a press never ends in a
        // window it did not start in.
        QWindow *w = window->windowHandle();
        if (heldIn && heldIn != w)
            releaseHeld();
        const QPoint at = somewhere(window);
        // A press or release there could make a click on "Quitter".
        if (window == form && onQuitTab(at))
            return;
        // Drawn after the tab check, so a skipped point uses no draw here though it still counts
        // as an event.
        const int kind = below(4);
        // With no button down, 0 and 1 press while 2 and 3 move. With one down, 3 releases and 0
        // to 2 drag, so a drag lasts several events on average.
        if (!heldIn && kind < 2) {
            heldButton = chance(85) ? Qt::LeftButton : Qt::RightButton;
            heldIn = w;
            held = at;
            QTest::mousePress(w, heldButton, Qt::NoModifier, at);
        } else if (heldIn && kind == 3) {
            // Cleared before the release is sent: that release may click the button that opens the
            // dialog, and the driver then runs inside this call and must not find a button still
            // held.
            heldIn = nullptr;
            QTest::mouseRelease(w, heldButton, Qt::NoModifier, at);
        } else {
            QTest::mouseMove(w, at);
        }
    }

    // The length counts code points; an emoji takes two UTF-16 units, so the string can be longer
    // than asked.
    QString randomText(int length)
    {
        // Latin with accents, Greek, Hebrew and Arabic (right to left),
        // CJK, combining marks, emoji (surrogate pairs), a few controls.
        static const char32_t ranges[][2] = {{0x20, 0x7e},   {0xa0, 0x17f},    {0x370, 0x3ff}, {0x5d0, 0x5ea},
                                             {0x600, 0x6ff}, {0x4e00, 0x4fff}, {0x300, 0x36f}, {0x1f300, 0x1f64f},
                                             {0x1, 0x1f},    {0x200e, 0x202e}};
        QString text;
        for (int i = 0; i < length; ++i) {
            // The range is drawn before the character, so a short range comes up as often as a
            // long one.
            const auto &range = ranges[below(int(std::size(ranges)))];
            // Both ends are included: 0x5d0 to 0x5ea gives below(27), an offset of 0 to 26.
            const char32_t c = range[0] + char32_t(below(int(range[1] - range[0] + 1)));
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    // Out of ten draws, four type text, one pastes, two move the focus by Tab, one changes page
    // and two press an editing key. The keys go to the window, which passes them to whatever has
    // the focus.
    void keyboard(QWidget *window)
    {
        QWindow *w = window->windowHandle();
        const int kind = below(10);
        if (kind < 4) {
            // One key event carries the whole text of one to four characters.
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, randomText(1 + below(4)), Qt::NoModifier);
        } else if (kind < 5) {
            // One paste in ten is huge, 20000 to 39999 characters; the others have 1 to 200. This
            // replaces what the clipboard held.
            QGuiApplication::clipboard()->setText(randomText(chance(10) ? 20000 + below(20000) : 1 + below(200)));
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else if (kind < 7) {
            QTest::keyClick(w, Qt::Key_Tab, chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 8) {
            const bool back = chance(50);
            const int page = form->PageControl1->currentIndex();
            // Ctrl+Tab wraps round the tab row; never onto "Quitter".
            if (window == form && ((back && page == 0) || (!back && page == 4)))
                return;
            QTest::keyClick(w, Qt::Key_Tab, back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        } else {
            // Space and Return can press a focused button, so a key may open the dialog or close
            // it.
            static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                           Qt::Key_End,       Qt::Key_Space,  Qt::Key_Return};
            QTest::keyClick(w, keys[below(int(std::size(keys)))]);
        }
    }

    void clickTab()
    {
        releaseHeld();
        QTabBar *bar = form->PageControl1->tabBar();
        // Draws among tabs 0 to 4, which leaves out index 5.
        const QRect tab = bar->tabRect(below(5));
        const QPoint at = bar->mapTo(form, tab.topLeft() + QPoint(below(tab.width()), below(tab.height())));
        if (onQuitTab(at))
            return;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Only opens the dialog. The last click enters the modal loop, so it returns once driveDialog,
    // or a key inside it, has closed the dialog.
    void openDialog()
    {
        releaseHeld();
        // The button sits on page 2 and can take a click only while that page is in front.
        if (form->PageControl1->currentIndex() != 2) {
            QTabBar *bar = form->PageControl1->tabBar();
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              bar->mapTo(form, bar->tabRect(2).center()));
        }
        TVrShadowButton *button = form->btnmodif_polarisation;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(form, button->faceRect().center()));
    }

    // Inside the dialog's modal loop: a few events, then one of the four ways out.
    void driveDialog()
    {
        // The call was queued, so the dialog may be gone by the time it runs.
        if (!dialog->isVisible())
            return;
        if (!QTest::qWaitForWindowActive(dialog)) {
            failure = QStringLiteral("seed %1, event %2: the dialog never became active").arg(seed).arg(eventNumber);
            // Ends the modal loop; without it the click that opened the dialog would never return
            // and the test would hang.
            dialog->done(QDialog::Rejected);
            return;
        }
        // 0 to 29 events; with 0 the dialog is left straight away.
        const int count = below(30);
        for (int i = 0; i < count && failure.isEmpty(); ++i) {
            ++eventNumber;
            if (chance(80))
                mouse(dialog);
            else
                keyboard(dialog);
            check("inside the dialog");
            if (!dialog->isVisible())
                return;  // a key left it (Esc, Return on a button)
        }
        // A button still down would take the way out's click to where it went down.
        releaseHeld();
        // An open context menu takes the next key or click for itself.
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Letting go of the button or closing the menu may have closed the dialog too.
        if (!dialog->isVisible())
            return;
        ++eventNumber;
        // Both pairs are read before leaving, as the values to compare with once the dialog is
        // closed.
        const QString vpp = form->Vpp->text(), vpm = form->Vpm->text();
        const QString newVpp = dialog->Vpp_new->text(), newVpm = dialog->Vpm_new->text();
        bool accepted = false;
        const int way = below(4);
        // In the order of the switch below: the log and the failure text take their names from it.
        static const char *const ways[] = {"OK", "Annuler", "Esc", "the close box"};
        ++exits[QString::fromLatin1(ways[way])];
        switch (way) {
        case 0:
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              dialog->btnModif->mapTo(dialog, dialog->btnModif->rect().center()));
            accepted = true;
            break;
        case 1:
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              dialog->BitBtn2->mapTo(dialog, dialog->BitBtn2->rect().center()));
            break;
        case 2:
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            break;
        default:
            dialog->close();  // the close box
            break;
        }
        // A dialog still open here would keep its modal loop running, so it is reported and then
        // forced shut.
        if (dialog->isVisible() && failure.isEmpty()) {
            failure = QStringLiteral("seed %1, event %2: the dialog did not close by %3")
                          .arg(seed)
                          .arg(eventNumber)
                          .arg(ways[way]);
            dialog->done(QDialog::Rejected);
        }
        // OK must carry the dialog's values to the page, and the other three ways must leave the
        // page alone. With 5 V and 0 V on the page and 12 V and -12 V in the dialog, OK must give
        // 12 V and -12 V, and Esc must leave 5 V and 0 V. The page is read at once, so it must be
        // up to date when the click returns.
        const bool pageAsExpected = accepted ? form->Vpp->text() == newVpp && form->Vpm->text() == newVpm
                                             : form->Vpp->text() == vpp && form->Vpm->text() == vpm;
        if (!pageAsExpected && failure.isEmpty())
            failure = QStringLiteral("seed %1, event %2: leaving the dialog (%3) left the bias boxes at %4, %5")
                          .arg(seed)
                          .arg(eventNumber)
                          .arg(accepted ? "OK" : "cancel", form->Vpp->text(), form->Vpm->text());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The zero timer puts the driver off until an event loop runs, which is the dialog's own
        // once it is shown modally.
        if (watched == dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, &TestMonkey::driveDialog);
        // The filter only watches; the dialog still gets every event.
        return false;
    }

private slots:
    void initTestCase()
    {
        seed = environmentNumber("VELTRANO_MONKEY_SEED", 1);
        // The generator is given 32 bits, so the high half is folded into the low one. Seeds below
        // 2^32 pass unchanged; 0x100000001 folds to 0.
        random.seed(quint32(seed ^ (seed >> 32)));
    }

    void randomInputKeepsEveryPageConsistent()
    {
        // Both windows live on this function's stack, so the form and dialog pointers the helpers
        // use hold for the whole run.
        TFicheCAN mainForm;
        TDlgPolarisation bias;
        form = &mainForm;
        dialog = &bias;
        // Whatever click opens the dialog, its modal loop then runs the driver.
        dialog->installEventFilter(this);
        // Connected before any input is sent, so the first change made by the monkey is seen.
        // Either bridge slider sets the flag, as the current depends on both.
        connect(form->BarValeurRef, &TVrTrackBar::Change, this, [this] { bridgeWritten = true; });
        connect(form->BarResistance, &TVrTrackBar::Change, this, [this] { bridgeWritten = true; });
        connect(form->VrTrackU, &TVrTrackBar::Change, this, [this] { inputWritten = true; });
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Event 0: the initial state must already be consistent.
        check("at start");

        const quint64 events = environmentNumber("VELTRANO_MONKEY_EVENTS", 20000);
        qInfo("seed %llu, %llu events", seed, events);
        // A dialog opened by the last event may carry the count past the limit, since its own loop
        // does not look at it.
        while (eventNumber < events && failure.isEmpty()) {
            ++eventNumber;
            // Keys need an active window, and another one may have taken over during the previous
            // event.
            if (!form->isActiveWindow())
                form->activateWindow();
            // Out of a hundred: 55 mouse events, 30 keyboard events, 12 tab clicks and 3 openings
            // of the dialog.
            const int kind = below(100);
            if (kind < 55)
                mouse(form);
            else if (kind < 85)
                keyboard(form);
            else if (kind < 97)
                clickTab();
            else
                openDialog();
            // Lets queued events and timers run first, so the check sees the settled state.
            QCoreApplication::processEvents();
            check("main window");
        }
        // The failing event's number is enough as the replay's count: the loop then stops right
        // after it, and a failure at event 500 inside the dialog is reached again because the
        // dialog opens before the count gets to 500.
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure
                             + QStringLiteral("\nreplay: VELTRANO_MONKEY_SEED=%1 VELTRANO_MONKEY_EVENTS=%2")
                                   .arg(seed)
                                   .arg(eventNumber)));
        // Reached only when no invariant broke. QMap keeps its keys sorted, so the log lists the
        // ways out in a fixed order.
        QStringList left;
        for (auto it = exits.cbegin(); it != exits.cend(); ++it)
            left << QStringLiteral("%1 by %2").arg(it.value()).arg(it.key());
        qInfo("the dialog was left %s", qPrintable(left.join(QStringLiteral(", "))));
        TestKit::saveScreenshot(form, QStringLiteral("monkey-end"));
    }
};

VELTRANO_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
