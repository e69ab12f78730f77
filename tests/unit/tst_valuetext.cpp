#include "TApplication.h"
#include "TestKit.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QLineEdit>
#include <QLocale>
#include <QProcess>

#include <charconv>
#include <cstdio>

// The texts of the values and their decimal separator: the user's regional
// one, taken when a text is made, so a change of regional settings reaches
// new texts only.
class TestValueText : public QObject
{
    Q_OBJECT

private slots:
    // The run's regional settings, as its ctest entry gives them (the
    // variables on Linux, the region Wine takes from them on Windows): the
    // converter page writes its volts with the run's separator. First, before
    // the tests below set regional settings of their own.
    void startsWithTheRunsSeparator()
    {
        const QString expected = qEnvironmentVariable("VELTRANO_EXPECTED_SEPARATOR");
        QVERIFY2(expected.size() == 1,
                 "VELTRANO_EXPECTED_SEPARATOR names the separator of this run's region: run it through ctest");
        QCOMPARE(ValueText::decimalSeparator(), expected.at(0));
        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(4);
        TestKit::dragSlider(form.VrTrackU, 45);
        QCOMPARE(form.VU->text(), QStringLiteral("4") + expected + QStringLiteral("5 V"));
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    void integerVolts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << -15 << QStringLiteral("-15 V");
        QTest::newRow("zero") << 0 << QStringLiteral("0 V");
        QTest::newRow("no grouping") << 12000 << QStringLiteral("12000 V");
        QTest::newRow("no plus") << 15 << QStringLiteral("15 V");
    }

    void integerVolts()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        ValueText::setDecimalSeparator(u',');
        QCOMPARE(ValueText::integerVolts(value), expected);
    }

    void realVolts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        struct Case
        {
            const char *name;
            double value;
            const char *text;
        };
        // Values as the pages compute them: whole tenths divided by 10.
        const Case cases[] = {
            {"0.7", 7 / 10.0, "0.7 V"},
            {"whole number", 140 / 10.0, "14 V"},
            {"zero", 0 / 10.0, "0 V"},
            {"threshold 2.1", (7 * 3) / 10.0, "2.1 V"},
            {"threshold 10.5", (15 * 7) / 10.0, "10.5 V"},
            {"sum not exact in binary", 0.1 + 0.2, "0.3 V"},
            {"15 significant digits", 2.0 / 3.0, "0.666666666666667 V"},
            {"large, still fixed", 123456789012.25, "123456789012.25 V"},
            {"small, still fixed", 0.0001, "0.0001 V"},
            {"negative", -4.5, "-4.5 V"},
        };
        for (const Case &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, point").arg(QLatin1String(c.name))))
                << c.value << QChar(u'.') << QString::fromLatin1(c.text);
            QTest::newRow(qPrintable(QStringLiteral("%1, comma").arg(QLatin1String(c.name))))
                << c.value << QChar(u',') << QString::fromLatin1(c.text).replace(u'.', u',');
        }
    }

    void realVolts()
    {
        QFETCH(double, value);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        ValueText::setDecimalSeparator(separator);
        QCOMPARE(ValueText::realVolts(value), expected);
    }

    // The long double nearest a decimal text of up to 19 digits: the digits
    // as one integer over a power of ten, both exact, so the one division
    // rounds once. Neither from_chars, which the Windows C++ library reads
    // through a double (0.995 came out below the tie), nor strtold, which
    // stops at the point under a French C locale, would do everywhere.
    static long double exactly(const QByteArray &text)
    {
        const bool negative = text.startsWith('-');
        const QByteArray digits = text.mid(negative ? 1 : 0);
        const qsizetype point = digits.indexOf('.');
        const QByteArray whole = QByteArray(digits).remove(point < 0 ? digits.size() : point, 1);
        const int decimals = point < 0 ? 0 : int(digits.size() - point - 1);
        unsigned long long mantissa = 0;
        std::from_chars(whole.cbegin(), whole.cend(), mantissa);
        long double scale = 1.0L;
        for (int i = 0; i < decimals; ++i)
            scale *= 10.0L;
        const long double magnitude = static_cast<long double>(mantissa) / scale;
        return negative ? -magnitude : magnitude;
    }

    void milliamperes_data()
    {
        QTest::addColumn<QByteArray>("value");  // read as a long double
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        struct Case
        {
            const char *value;
            const char *text;
        };
        const Case cases[] = {
            {"0.125", "0.13 mA"},    // a tie goes away from zero
            {"0.0625", "0.063 mA"},  // printf's "%.2g" gives 0.062 here
            {"-0.125", "-0.13 mA"},
            {"0.2", "0.2 mA"},
            {"4", "4 mA"},
            {"0", "0 mA"},
            {"0.124999", "0.12 mA"},
            {"0.995", "1 mA"},  // the carry reaches a new digit
            {"9.96", "10 mA"},
            {"0.00625", "0.0063 mA"},
            {"1.5", "1.5 mA"},
            // Noise below the 18th digit is rounded off before the tie is seen.
            {"0.1249999999999999997", "0.13 mA"},
            {"0.12499999999999999", "0.12 mA"},
        };
        for (const Case &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, point").arg(QLatin1String(c.value))))
                << QByteArray(c.value) << QChar(u'.') << QString::fromLatin1(c.text);
            QTest::newRow(qPrintable(QStringLiteral("%1, comma").arg(QLatin1String(c.value))))
                << QByteArray(c.value) << QChar(u',') << QString::fromLatin1(c.text).replace(u'.', u',');
        }
    }

    void milliamperes()
    {
        QFETCH(QByteArray, value);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        ValueText::setDecimalSeparator(separator);
        QCOMPARE(ValueText::milliamperes(exactly(value)), expected);
    }

    // The separator follows the regional settings the application is told
    // about; what the converter page already shows stays as it is.
    void localeChangeReachesNewTextsOnly()
    {
        QLocale::setDefault(QLocale::c());
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(ValueText::decimalSeparator(), QChar(u'.'));

        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(4);
        TestKit::dragSlider(form.VrTrackU, 45);
        QCOMPARE(form.VU->text(), QStringLiteral("4.5 V"));

        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(ValueText::decimalSeparator(), QChar(u','));
        QCOMPARE(form.VU->text(), QStringLiteral("4.5 V"));
        QCOMPARE(form.Va->text(), QStringLiteral("7 V"));

        TestKit::dragSlider(form.VrTrackU, 46);
        QCOMPARE(form.VU->text(), QStringLiteral("4,6 V"));
        TestKit::dragSlider(form.TrackVRef, 5);
        QCOMPARE(form.Va->text(), QStringLiteral("3,5 V"));

        QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
        QCoreApplication::sendEvent(qApp, &change);
        TestKit::dragSlider(form.VrTrackU, 45);
        QCOMPARE(form.VU->text(), QStringLiteral("4.5 V"));
    }

    // The program started under the environments users have, each with the
    // C library's data behind it: the separator is the numeric category's
    // (LC_ALL, else LC_NUMERIC, else LANG), and the pages' computed texts
    // carry it once, in place of the point, with every digit kept. A locale
    // the machine lacks leaves the point. The child runs this same binary
    // in helper mode.
    void startsWithTheUsersSeparator_data()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the separator is the region of the system's settings, which no variable of a child's "
              "environment changes: startsWithTheRunsSeparator checks this run's region");
#endif
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("installed");
        // clang-format off
        QTest::newRow("LC_ALL French") << QStringList{"LC_ALL=fr_FR.UTF-8"} << "," << true;
        QTest::newRow("LC_ALL C") << QStringList{"LC_ALL=C"} << "." << true;
        QTest::newRow("LC_ALL C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << "." << true;
        QTest::newRow("English, French numbers") << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"} << "," << true;
        QTest::newRow("French, C numbers") << QStringList{"LANG=fr_FR.UTF-8", "LC_NUMERIC=C"} << "." << true;
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "," << true;
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "." << true;
        QTest::newRow("Arabic, Egypt") << QStringList{"LC_ALL=ar_EG.UTF-8"} << QString(QChar(0x066B)) << true;
        QTest::newRow("not installed") << QStringList{"LC_ALL=nl_NL.UTF-8"} << "." << false;
        // clang-format on
    }

    void startsWithTheUsersSeparator()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, separator);
        QFETCH(bool, installed);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_NUMERIC", "VELTRANO_SCREENSHOTS"})
            env.remove(QString::fromLatin1(name));
        for (const QString &setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        const QByteArray locale = environment.constFirst().section(u'=', 1).toLatin1();
        QVERIFY2(ValueText::localeInstalled(locale) == installed,
                 installed ? qPrintable(locale + " is not installed: run scripts/install-deps")
                           : qPrintable(locale + " should be missing for this row"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELTRANO_SHOW_TEXTS"), QStringLiteral("1"));
        env.insert(QStringLiteral("VELTRANO_LOCALE_MAY_BE_MISSING"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("showPageTexts")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());

        // What the pages must show, written with a point.
        const QStringList expected = {
            "separator=[.]",
            "first frame: AffichagemA=[0.0 mA] VU=[0.0 V]",
            "bridge -20 V, 1 kOhm: V4=[-14 V] V3=[-10 V] V2=[-6 V] V1=[-2 V] AffichagemA=[-4 mA]",
            "bridge 5 V, 8 kOhm: AffichagemA=[0.13 mA]",
            "bridge 7 V, 3 kOhm: V4=[4.9 V] V3=[3.5 V] V2=[2.1 V] V1=[0.7 V] AffichagemA=[0.47 mA]",
            "converter 15 V, U at its top: Va=[10.5 V] Vb=[7.5 V] Vc=[4.5 V] Vd=[1.5 V] VU=[15 V]",
            "converter 7 V, U at 46 tenths: Va=[4.9 V] Vd=[0.7 V] VU=[4.6 V]",
            "meter labels=[-5.00|-4.00|-3.00|-2.00|-1.00|0.00|1.00|2.00|3.00|4.00|5.00]",
        };
        for (const QString &line : expected) {
            QString shown = line;
            shown.replace(u'.', separator);
            QVERIFY2(out.contains(shown), qPrintable(QStringLiteral("expected %1 in:\n%2").arg(shown, out)));
        }
    }

    // Helper mode of startsWithTheUsersSeparator: sets the sliders of the bridge and the
    // converter pages and prints what their boxes and the ammeter show.
    void showPageTexts()
    {
        if (qEnvironmentVariableIsEmpty("VELTRANO_SHOW_TEXTS"))
            QSKIP("runs only as the child of startsWithTheUsersSeparator");
        TFicheCAN form;
        form.show();
        const auto boxes = [&form](std::initializer_list<const char *> names) {
            QString line;
            for (const char *name : names)
                line += QStringLiteral(" %1=[%2]").arg(QLatin1String(name), form.findChild<QLineEdit *>(name)->text());
            return line;
        };
        const auto print = [](const QString &line) { std::printf("%s\n", line.toUtf8().constData()); };
        print(QStringLiteral("separator=[%1]").arg(ValueText::decimalSeparator()));
        print("first frame:" + boxes({"AffichagemA", "VU"}));

        form.BarResistance->setPosition(1);
        form.BarValeurRef->setPosition(-20);
        print("bridge -20 V, 1 kOhm:" + boxes({"V4", "V3", "V2", "V1", "AffichagemA"}));
        form.BarValeurRef->setPosition(5);
        form.BarResistance->setPosition(8);
        print("bridge 5 V, 8 kOhm:" + boxes({"AffichagemA"}));
        form.BarValeurRef->setPosition(7);
        form.BarResistance->setPosition(3);
        print("bridge 7 V, 3 kOhm:" + boxes({"V4", "V3", "V2", "V1", "AffichagemA"}));

        form.TrackVRef->setPosition(15);
        form.VrTrackU->setPosition(form.VrTrackU->maxValue());
        print("converter 15 V, U at its top:" + boxes({"Va", "Vb", "Vc", "Vd", "VU"}));
        form.TrackVRef->setPosition(7);
        form.VrTrackU->setPosition(46);
        print("converter 7 V, U at 46 tenths:" + boxes({"Va", "Vd", "VU"}));

        print(QStringLiteral("meter labels=[%1]").arg(form.Amperemetre->labelTexts().join(u'|')));
        std::fflush(stdout);
    }
};

VELTRANO_TEST_MAIN(TestValueText)
#include "tst_valuetext.moc"
