#include "TApplication.h"
#include "TControl.h"
#include "TPanel.h"
#include "TVrTrackBar.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QClipboard>
#include <QLocale>
#include <QMap>
#include <QWindow>

using TestKit::dragSlider;

// What a careless or curious user can throw at the program: strange and huge
// texts in the boxes that accept typing, absurd window sizes, a change of
// regional settings while it runs.
class TestBadInput : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;

    // Clicks into a box and pastes |text| there with Ctrl+V, as a person would.
    void pasteInto(QLineEdit *box, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    void typeInto(QLineEdit *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        box->selectAll();
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
    }

    // What the system sends when the user changes the regional settings.
    static void announceLocaleChange()
    {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    // Every control of the pages, where it stands in its parent.
    QMap<QString, QRect> places() const
    {
        QMap<QString, QRect> map;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty())
                continue;
            const auto *control = qobject_cast<const TControl *>(w);
            const bool followsParent = control && control->align() == TControl::alClient;
            const bool onAPage = w->parentWidget() && qobject_cast<TPanel *>(w->parentWidget());
            if (onAPage && !followsParent)
                map[w->objectName()] = w->geometry();
        }
        return map;
    }

private slots:
    void init()
    {
        form = new TFicheCAN;
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void cleanup()
    {
        delete form;
        QLocale::setDefault(QLocale::system());
        announceLocaleChange();
    }

    void strangeTextsStayUntilTheProgramWritesTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");  // typed at the keyboard, or pasted
        QString megabyte;
        megabyte.reserve(1 << 20);
        while (megabyte.size() < (1 << 20))
            megabyte += QStringLiteral("0123456789,5 V ");
        megabyte.truncate(1 << 20);
        QTest::newRow("1 MB paste") << megabyte << false;
        QTest::newRow("control characters pasted") << QStringLiteral("a\tb\x01\x1b[2Jc\x7f") << false;
        QTest::newRow("right to left typed")
            << QStringLiteral("\u202eV 5 \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627") << true;
        QTest::newRow("emoji typed") << QStringLiteral("⚡🔋 12 V 👩🏽‍🔬") << true;
        QTest::newRow("combining marks pasted")
            << QStringLiteral("e\u0301\u0301\u0301\u0301 Z\u0351\u0352\u0353") << false;
    }

    void strangeTextsStayUntilTheProgramWritesTheBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        struct Box
        {
            QLineEdit *box;
            int page;
            TVrTrackBar *writer;  // the slider whose handler writes the box
            TVrTrackBar *other;   // a slider of the same page that leaves it alone
            int writerTo;
        };
        const Box boxes[] = {
            {form->V3, 1, form->BarValeurRef, form->BarResistance, 8},
            {form->ValeurR, 1, form->BarResistance, form->BarValeurRef, 4},
            {form->Vb, 4, form->TrackVRef, form->VrTrackU, 12},
        };
        for (const Box &b : boxes) {
            form->PageControl1->setActivePageIndex(b.page);
            if (typed)
                typeInto(b.box, text);
            else
                pasteInto(b.box, text);
            // What the box accepted: all of it, or as much as a box holds.
            const QString kept = text.left(b.box->maxLength());
            QCOMPARE(b.box->text(), kept);
            QTest::qWait(0);  // the box paints the text
            dragSlider(b.other, b.other->position() + 1);
            QCOMPARE(b.box->text(), kept);
            dragSlider(b.writer, b.writerTo);
            QVERIFY2(b.box->text().size() < 10, qPrintable(b.box->text().left(40)));
        }
        // The pages still compute: the bridge at 8 V with R = 4 kΩ.
        form->PageControl1->setActivePageIndex(1);
        dragSlider(form->BarValeurRef, 8);
        QCOMPARE(form->ValeurRef->text(), QStringLiteral("8 V"));
        QCOMPARE(form->V3->text(), ValueText::realVolts(4.0));
        QCOMPARE(form->AffichagemA->text(), ValueText::milliamperes(0.4L));
        QCOMPARE(form->Vb->text(), ValueText::realVolts(6.0));
        TestKit::saveScreenshot(form, QStringLiteral("badinput-after"));
    }

    void tinyAndHugeWindowsKeepEveryControlInPlace()
    {
        const QSize normal = form->size();
        form->PageControl1->setActivePageIndex(4);
        const QMap<QString, QRect> before = places();
        QVERIFY(before.size() > 100);
        for (const QSize size : {QSize(1, 1), QSize(5000, 4000), normal}) {
            form->resize(size);
            QTest::qWait(0);
            const QMap<QString, QRect> now = places();
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QVERIFY2(now.value(it.key()) == it.value(),
                         qPrintable(
                             QStringLiteral("%1 moved at %2 x %3").arg(it.key()).arg(size.width()).arg(size.height())));
        }
        QCOMPARE(form->size(), normal);
        // The page still works at its own size.
        dragSlider(form->VrTrackU, 55);
        QCOMPARE(form->VU->text(), ValueText::realVolts(5.5));
    }

    void aLocaleChangeChangesOnlyNewTexts()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        announceLocaleChange();
        form->PageControl1->setActivePageIndex(1);
        dragSlider(form->BarValeurRef, 3);
        QCOMPARE(form->V1->text(), QStringLiteral("0.3 V"));

        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        announceLocaleChange();
        QCOMPARE(form->V1->text(), QStringLiteral("0.3 V"));  // shown before the change: kept
        dragSlider(form->BarResistance, 4);
        QCOMPARE(form->AffichagemA->text(), QStringLiteral("0,15 mA"));  // new: the new separator
        QCOMPARE(form->V1->text(), QStringLiteral("0.3 V"));             // not rewritten: kept
        dragSlider(form->BarValeurRef, 7);
        QCOMPARE(form->V1->text(), QStringLiteral("0,7 V"));
    }
};

VELTRANO_TEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
