#include "TApplication.h"
#include "TestKit.h"
#include "UnitePrincipal.h"

// The decoder page: the slider drives the page's decoder group through the
// five rows of the truth table, read back from what a person sees.
class TestDecoder : public QObject
{
    Q_OBJECT

    TFicheCAN *form = nullptr;

    TestKit::GroupSeen seen() const { return TestKit::seenGroup(form->decoderGroup()); }

    // Each 1 shows a red dot beside it, each 0 a white one.
    void expect(const QString &levels, const QString &outputs, const QString &counter)
    {
        const TestKit::GroupSeen s = seen();
        QCOMPARE(s.levels, levels);
        QCOMPARE(s.inputDots, levels);
        QCOMPARE(s.outputs, outputs);
        QCOMPARE(s.outputDots, outputs);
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
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("outputs");
        QTest::addColumn<QString>("counter");
        // clang-format off
        QTest::newRow("125 off") << 125 << "0000" << "000" << "000";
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
        if (target == 0)
            TestKit::clickTrack(form->VrTrackBar, 1000);  // start from the far end
        TestKit::clickTrack(form->VrTrackBar, target);
        QVERIFY(qAbs(form->VrTrackBar->position() - target) <= 4);
        QCOMPARE(seen().levels, levels);
        QCOMPARE(seen().counter, counter);
    }

    void theStateIsReappliedWithinOneRange()
    {
        form->VrTrackBar->setPosition(600);
        // Something else disturbed the group: the next move in the same range repairs it.
        form->LabelA->setCaption(QStringLiteral("1"));
        TestKit::dragSlider(form->VrTrackBar, 700);
        QCOMPARE(seen().levels, QStringLiteral("0111"));
    }

    void pageKeepsItsStateAcrossPages()
    {
        TestKit::clickTrack(form->VrTrackBar, 900);
        const int position = form->VrTrackBar->position();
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
        for (const QString &name : names)
            QVERIFY2(form->Tabdecodeur->findChild<QWidget *>(name), qPrintable(name));
    }
};

VELTRANO_TEST_MAIN(TestDecoder)
#include "tst_decoder.moc"
