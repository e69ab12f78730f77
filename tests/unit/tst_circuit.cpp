#include "Comparator.h"
#include "Converter.h"
#include "Decoder.h"
#include "Divider.h"

#include <QTest>

// The circuit's rules on their own, with no window: the numbers a physics
// teacher checks on each page, the same tables the pages are checked
// against through their boxes and dots.
namespace {

// What a decoder state shows: the levels of A, B, C, D and the counter.
QString levels(const DecoderRow &row)
{
    QString text;
    for (bool on : row.inputs)
        text += on ? u'1' : u'0';
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(DecoderState)
Q_DECLARE_METATYPE(Comparator::Output)

class TestCircuit : public QObject
{
    Q_OBJECT

private slots:
    // The taps at 7, 5, 3 and 1 tenths of Vréf, and Vréf over 5R.
    void divider_data()
    {
        QTest::addColumn<int>("volts");
        QTest::addColumn<int>("kiloOhms");
        QTest::addColumn<QList<double>>("taps");  // A, B, C, D
        QTest::addColumn<double>("milliamperes");
        QTest::newRow("20 V, 1 kΩ") << 20 << 1 << QList<double>{14, 10, 6, 2} << 4.0;
        QTest::newRow("-20 V, 1 kΩ") << -20 << 1 << QList<double>{-14, -10, -6, -2} << -4.0;
        QTest::newRow("1 V, 3 kΩ") << 1 << 3 << QList<double>{0.7, 0.5, 0.3, 0.1} << 1.0 / 15;
        QTest::newRow("1 V, 20 kΩ") << 1 << 20 << QList<double>{0.7, 0.5, 0.3, 0.1} << 0.01;
        QTest::newRow("5 V, 8 kΩ") << 5 << 8 << QList<double>{3.5, 2.5, 1.5, 0.5} << 0.125;
        QTest::newRow("-7 V, 7 kΩ") << -7 << 7 << QList<double>{-4.9, -3.5, -2.1, -0.7} << -0.2;
        QTest::newRow("1 V, 16 kΩ") << 1 << 16 << QList<double>{0.7, 0.5, 0.3, 0.1} << 0.0125;
        QTest::newRow("0 V, 10 kΩ") << 0 << 10 << QList<double>{0, 0, 0, 0} << 0.0;
    }
    void divider()
    {
        QFETCH(int, volts);
        QFETCH(int, kiloOhms);
        QFETCH(QList<double>, taps);
        QFETCH(double, milliamperes);
        QList<double> seen;
        for (Divider::Tap tap : Divider::kTaps)
            seen << Divider::tapVolts(volts, tap);
        QCOMPARE(seen, taps);
        const long double current = Divider::currentMilliamperes(volts, kiloOhms);
        QVERIFY2(qAbs(double(current) - milliamperes) < 1e-15, qPrintable(QString::number(double(current), 'g', 17)));
    }

    // The current's text rounds ties away from zero: the tie must reach it
    // exact, and a third must keep more digits than a double holds.
    void currentKeepsExtendedPrecision()
    {
        QVERIFY(Divider::currentMilliamperes(5, 8) == 0.125L);
        QVERIFY(Divider::currentMilliamperes(-5, 8) == -0.125L);
        QVERIFY(Divider::currentMilliamperes(1, 3) == 1.0L / 15);
    }

    void comparator_data()
    {
        QTest::addColumn<int>("ePlus");
        QTest::addColumn<int>("eMinus");
        QTest::addColumn<Comparator::Output>("output");
        QTest::addColumn<bool>("level");
        QTest::newRow("E+ above") << 1 << 0 << Comparator::Output::PositiveRail << true;
        QTest::newRow("E+ below") << -15 << -14 << Comparator::Output::NegativeRail << false;
        QTest::newRow("equal at 7") << 7 << 7 << Comparator::Output::Zero << false;
        QTest::newRow("equal at -15") << -15 << -15 << Comparator::Output::Zero << false;
        QTest::newRow("ends, E+ above") << 15 << -15 << Comparator::Output::PositiveRail << true;
        QTest::newRow("ends, E+ below") << -15 << 15 << Comparator::Output::NegativeRail << false;
    }
    void comparator()
    {
        QFETCH(int, ePlus);
        QFETCH(int, eMinus);
        QFETCH(Comparator::Output, output);
        QFETCH(bool, level);
        QCOMPARE(Comparator::output(ePlus, eMinus), output);
        QCOMPARE(Comparator::level(output), level);
    }

    // Outputs listed E0 E1 E2; the counter reads E2 E1 E0 as a number.
    void truthTable_data()
    {
        QTest::addColumn<DecoderState>("state");
        QTest::addColumn<QString>("inputs");  // A B C D
        QTest::addColumn<QList<bool>>("outputs");
        QTest::addColumn<int>("counter");
        QTest::newRow("off") << DecoderState::Off << "0000" << QList<bool>{0, 0, 0} << 0;
        QTest::newRow("D") << DecoderState::D << "0001" << QList<bool>{1, 0, 0} << 1;
        QTest::newRow("C") << DecoderState::C << "0011" << QList<bool>{0, 1, 0} << 10;
        QTest::newRow("B") << DecoderState::B << "0111" << QList<bool>{1, 1, 0} << 11;
        QTest::newRow("A") << DecoderState::A << "1111" << QList<bool>{0, 0, 1} << 100;
    }
    void truthTable()
    {
        QFETCH(DecoderState, state);
        QFETCH(QString, inputs);
        QFETCH(QList<bool>, outputs);
        QFETCH(int, counter);
        const DecoderRow row = decoderRow(state);
        QCOMPARE(levels(row), inputs);
        QCOMPARE(QList<bool>(row.outputs.begin(), row.outputs.end()), outputs);
        QCOMPARE(row.counter, counter);
        QCOMPARE(Decoder::fromOnes(int(inputs.count(u'1'))), state);
    }

    // The decoder page's slider, at and beside each switch point.
    void decoderSlider_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<DecoderState>("state");
        const struct
        {
            int position;
            DecoderState state;
        } rows[] = {{0, DecoderState::Off}, {125, DecoderState::Off}, {126, DecoderState::D}, {250, DecoderState::D},
                    {251, DecoderState::C}, {500, DecoderState::C},   {501, DecoderState::B}, {750, DecoderState::B},
                    {751, DecoderState::A}, {1000, DecoderState::A}};
        for (const auto &r : rows)
            QTest::addRow("%d", r.position) << r.position << r.state;
    }
    void decoderSlider()
    {
        QFETCH(int, position);
        QFETCH(DecoderState, state);
        QCOMPARE(Decoder::stateAt(position), state);
    }

    // Every reference from 5 to 15 V: its thresholds, and the input's range
    // in tenths of a volt up to the reference.
    void thresholds_data()
    {
        QTest::addColumn<int>("reference");
        QTest::addColumn<QList<double>>("thresholds");  // A, B, C, D
        const double rows[][4] = {
            {3.5, 2.5, 1.5, 0.5}, {4.2, 3, 1.8, 0.6}, {4.9, 3.5, 2.1, 0.7},  {5.6, 4, 2.4, 0.8},
            {6.3, 4.5, 2.7, 0.9}, {7, 5, 3, 1},       {7.7, 5.5, 3.3, 1.1},  {8.4, 6, 3.6, 1.2},
            {9.1, 6.5, 3.9, 1.3}, {9.8, 7, 4.2, 1.4}, {10.5, 7.5, 4.5, 1.5},
        };
        for (int reference = 5; reference <= 15; ++reference) {
            const auto &row = rows[reference - 5];
            QTest::addRow("%d V", reference) << reference << QList<double>{row[0], row[1], row[2], row[3]};
        }
    }
    void thresholds()
    {
        QFETCH(int, reference);
        QFETCH(QList<double>, thresholds);
        const Converter::Thresholds t = Converter::thresholds(reference);
        QCOMPARE((QList<double>{t.a, t.b, t.c, t.d}), thresholds);
        QCOMPARE(Converter::inputSteps(reference), 10 * reference);
        QCOMPARE(Converter::inputVolts(Converter::inputSteps(reference)), double(reference));
        // The input meets each threshold exactly at its tenth: a fuzzy
        // equality here would let U at a threshold switch its comparator.
        for (Divider::Tap tap : Divider::kTaps)
            QVERIFY(Converter::inputVolts(reference * tap) == Divider::tapVolts(reference, tap));
    }

    // The switch points p = R, 3R, 5R, 7R: U at a threshold keeps that
    // comparator at 0, a tenth more turns it to 1.
    void converter_data()
    {
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("inputs");  // A B C D
        QTest::addColumn<int>("counter");
        // clang-format off
        QTest::newRow("10 V, 0") << 10 << 0 << "0000" << 0;
        QTest::newRow("10 V, p=R") << 10 << 10 << "0000" << 0;
        QTest::newRow("10 V, p=R+1") << 10 << 11 << "0001" << 1;
        QTest::newRow("10 V, p=3R") << 10 << 30 << "0001" << 1;
        QTest::newRow("10 V, p=3R+1") << 10 << 31 << "0011" << 10;
        QTest::newRow("10 V, p=5R") << 10 << 50 << "0011" << 10;
        QTest::newRow("10 V, p=5R+1") << 10 << 51 << "0111" << 11;
        QTest::newRow("10 V, p=7R") << 10 << 70 << "0111" << 11;
        QTest::newRow("10 V, p=7R+1") << 10 << 71 << "1111" << 100;
        QTest::newRow("10 V, maximum") << 10 << 100 << "1111" << 100;
        QTest::newRow("7 V, at 0.7 V") << 7 << 7 << "0000" << 0;
        QTest::newRow("7 V, at 2.1 V") << 7 << 21 << "0001" << 1;
        QTest::newRow("7 V, above 2.1 V") << 7 << 22 << "0011" << 10;
        QTest::newRow("7 V, at 3.5 V") << 7 << 35 << "0011" << 10;
        QTest::newRow("7 V, at 4.9 V") << 7 << 49 << "0111" << 11;
        QTest::newRow("7 V, above 4.9 V") << 7 << 50 << "1111" << 100;
        QTest::newRow("5 V, p=5") << 5 << 5 << "0000" << 0;
        QTest::newRow("5 V, p=6") << 5 << 6 << "0001" << 1;
        QTest::newRow("5 V, p=36") << 5 << 36 << "1111" << 100;
        QTest::newRow("13 V, at 3.9 V") << 13 << 39 << "0001" << 1;
        QTest::newRow("13 V, at 9.1 V") << 13 << 91 << "0111" << 11;
        QTest::newRow("15 V, maximum") << 15 << 150 << "1111" << 100;
        // clang-format on
    }
    void converter()
    {
        QFETCH(int, reference);
        QFETCH(int, position);
        QFETCH(QString, inputs);
        QFETCH(int, counter);
        const DecoderRow row =
            decoderRow(Converter::state(Converter::inputVolts(position), Converter::thresholds(reference)));
        QCOMPARE(levels(row), inputs);
        QCOMPARE(row.counter, counter);
        QCOMPARE(Converter::code(Converter::inputVolts(position), Converter::thresholds(reference)),
                 int(inputs.count(QLatin1Char('1'))));
    }
};

QTEST_GUILESS_MAIN(TestCircuit)
#include "tst_circuit.moc"
