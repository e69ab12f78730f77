/*
 * Moves the decoder page's slider by assignment, click and drag, and checks that captions, dots,
 * output boxes and counter agree. seen() takes one snapshot of the page, with dot() turning each
 * painted colour into a letter, and expect() compares that snapshot with the wanted strings.
 * init() builds a new form with the decoder page in front before each test, so no test inherits
 * another's slider position.
 */
#include "TApplication.h"
#include "TestKit.h"
#include "UnitePrincipal.h"

// The decoder page: the slider drives the page's decoder group through the
// five rows of the truth table, read back from what a person sees.
class TestDecoder : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;

    // "0"/"1" levels A..D, outputs E0..E2 and the counter, as shown.
    struct Seen
    {
        QString levels;     // captions A B C D, e.g. "0111"
        QString inputDots;  // "r" red, "w" white, for A B C D
        QString outputs;    // box texts E0 E1 E2
        QString outputDots;
        // Written E2 E1 E0, the reverse of outputs: "110" there goes with "011" here.
        QString counter;
    };

    static QString dot(QWidget *shape)
    {
        const QColor c = TestKit::seenColor(shape, QPoint(shape->width() / 2, shape->height() / 2));
        if (c == QColor(255, 0, 0))
            return QStringLiteral("r");
        if (c == QColor(255, 255, 255))
            return QStringLiteral("w");
        // Another colour comes back as "#rrggbb", which cannot match a string of r and w, so the
        // comparison fails and prints the colour found.
        return c.name();
    }

    Seen seen() const
    {
        Seen s;
        for (TLabel *l : {form->LabelA, form->LabelB, form->LabelC, form->LabelD})
            s.levels += l->caption();
        for (TShape *d : {form->ShapeA, form->ShapeB, form->ShapeC, form->ShapeD})
            s.inputDots += dot(d);
        for (TVrNumEdit *e : {form->VrNumEdit0, form->VrNumEdit1, form->VrNumEdit2})
            s.outputs += e->text();
        for (TShape *d : {form->ShapeE0, form->ShapeE1, form->ShapeE2})
            s.outputDots += dot(d);
        s.counter = form->VrCounter1->shownText();
        return s;
    }

    void expect(const QString &levels, const QString &outputs, const QString &counter)
    {
        const Seen s = seen();
        QCOMPARE(s.levels, levels);
        QString dots = levels;
        // The dots must agree with the digits, so their colours are derived from them: "0111"
        // becomes "wrrr". replace() changes the string in place, hence the copy.
        dots.replace(QLatin1Char('1'), QLatin1Char('r')).replace(QLatin1Char('0'), QLatin1Char('w'));
        QCOMPARE(s.inputDots, dots);
        QCOMPARE(s.outputs, outputs);
        QString outDots = outputs;
        outDots.replace(QLatin1Char('1'), QLatin1Char('r')).replace(QLatin1Char('0'), QLatin1Char('w'));
        QCOMPARE(s.outputDots, outDots);
        QCOMPARE(s.counter, counter);
    }

private slots:
    void init()
    {
        form = new TFicheCAN;
        form->show();
        form->PageControl1->setActivePageIndex(3);
    }
    void cleanup() { delete form; }

    void startsOff()
    {
        QCOMPARE(form->VrTrackBar->position(), 0);
        expect(QStringLiteral("0000"), QStringLiteral("000"), QStringLiteral("000"));
    }

    // Outputs are listed E0 E1 E2, so binary 011 reads "110" here.
    void statesAtTheSwitchPoints_data()
    {
        // Column names and types must match the QFETCH lines of the test; a mismatch shows only at
        // run time.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("outputs");
        QTest::addColumn<QString>("counter");
        // clang-format off
        QTest::newRow("125 off") << 125 << "0000" << "000" << "000";
        // Each range includes its upper number: 125 is still off and 126 lights D. The code counts
        // the lit levels, so D alone gives 001.
        QTest::newRow("126 D") << 126 << "0001" << "100" << "001";
        QTest::newRow("250 D") << 250 << "0001" << "100" << "001";
        QTest::newRow("251 C") << 251 << "0011" << "010" << "010";
        QTest::newRow("500 C") << 500 << "0011" << "010" << "010";
        QTest::newRow("501 B") << 501 << "0111" << "110" << "011";
        QTest::newRow("750 B") << 750 << "0111" << "110" << "011";
        QTest::newRow("751 A") << 751 << "1111" << "001" << "100";
        QTest::newRow("1000 A") << 1000 << "1111" << "001" << "100";
        // clang-format on
    }
    void statesAtTheSwitchPoints()
    {
        QFETCH(int, position);
        QFETCH(QString, levels);
        QFETCH(QString, outputs);
        QFETCH(QString, counter);
        // A pixel of this slider spans several positions, so the switch points
        // themselves are reached by assignment, which fires the same event.
        form->VrTrackBar->setPosition(position == 1000 ? 999 : position + 1);
        // The slider now stands one position away, so this assignment is a real change. The top of
        // a range is entered from the range above: 125 comes from 126, where D is lit, and must
        // switch it off. 1000, the slider's end, is approached from 999.
        form->VrTrackBar->setPosition(position);
        expect(levels, outputs, counter);
    }

    void mouseClicksGoStraightToTheState_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("counter");
        // clang-format off
        QTest::newRow("top") << 1000 << "1111" << "100";
        QTest::newRow("B range") << 640 << "0111" << "011";
        QTest::newRow("C range") << 380 << "0011" << "010";
        QTest::newRow("D range") << 190 << "0001" << "001";
        QTest::newRow("bottom") << 0 << "0000" << "000";
        // clang-format on
    }
    void mouseClicksGoStraightToTheState()
    {
        QFETCH(int, target);
        QFETCH(QString, levels);
        QFETCH(QString, counter);
        // A new form already stands at 0, so without a first move this row would pass even if the
        // click did nothing.
        if (target == 0)
            TestKit::clickTrack(form->VrTrackBar, 1000);  // start from the far end
        TestKit::clickTrack(form->VrTrackBar, target);
        // Being 4 positions off cannot change the state: the targets keep at least 60 positions
        // from a switch point, as 190 does from 250.
        QVERIFY(qAbs(form->VrTrackBar->position() - target) <= 4);
        QCOMPARE(seen().levels, levels);
        QCOMPARE(seen().counter, counter);
    }

    void theStateIsReappliedWithinOneRange()
    {
        form->VrTrackBar->setPosition(600);
        // Something else disturbed the group: the next move in the same range repairs it.
        form->LabelA->setCaption(QStringLiteral("1"));
        // 600 and 700 both lie between 501 and 750, so no switch point is crossed; a handler
        // acting only on a change of range would leave "1111".
        TestKit::dragSlider(form->VrTrackBar, 700);
        QCOMPARE(seen().levels, QStringLiteral("0111"));
    }

    void pageKeepsItsStateAcrossPages()
    {
        TestKit::clickTrack(form->VrTrackBar, 900);
        // The click may land a few positions from 900, so the position actually reached is the one
        // that has to survive.
        const int position = form->VrTrackBar->position();
        // The list ends on 3 to bring the decoder page back in front for the checks and the
        // picture.
        for (int page : {0, 1, 2, 4, 3})
            form->PageControl1->setActivePageIndex(page);
        QCOMPARE(form->VrTrackBar->position(), position);
        expect(QStringLiteral("1111"), QStringLiteral("001"), QStringLiteral("100"));
        TestKit::saveScreenshot(form, QStringLiteral("decodeur-A"));
    }

    void namedControlsCarryTheirNames()
    {
        const QStringList names = {
            "Panel1",     "VrTrackBar", "ParamLabel5",  "Shape1",     "transcodeur", "Label1",  "Label2",  "Label3",
            "Label4",     "LabelA",     "LabelB",       "LabelC",     "LabelD",      "ShapeA",  "ShapeB",  "ShapeC",
            "ShapeD",     "Label5",     "Label6",       "Label7",     "ShapeE0",     "ShapeE1", "ShapeE2", "VrNumEdit0",
            "VrNumEdit1", "VrNumEdit2", "StaticText20", "VrCounter1", "Shape16",     "Shape17", "Shape18", "Shape19",
            "Shape2",     "Shape7",     "Shape4",       "Shape5",     "Shape3",      "Shape8",  "Shape9"};
        // The search starts at the decoder page and covers every level below it, so a control of
        // the same name on another page does not count.
        for (const QString &name : names)
            QVERIFY2(form->Tabdecodeur->findChild<QWidget *>(name), qPrintable(name));
    }
};

VELTRANO_TEST_MAIN(TestDecoder)
#include "tst_decoder.moc"
